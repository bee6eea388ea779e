// A web server on this machine. Until it is told to answer, a client waits.
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdlib>
#include <string>

#include "platform/core/Error.h"
#include "schema/UsingEngine.h"

class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", /*replace=*/1);
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        // The port is still 0 here, so the system picks a free one; getsockname has to come after
        // bind, to write that port back into place for the address.
        if (bind(_socket, generic, size) != 0 || listen(_socket, 1) != 0 || getsockname(_socket, generic, &size) != 0) {
            throw Error("Cannot listen");
        }
        address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() { close(_socket); }

    void Answer(const std::string& answer) const {
        // The system completes connections to a listening socket by itself, so a client may
        // connect before this call; otherwise accept waits for one.
        const int client = accept(_socket, nullptr, nullptr);
        char request[4096];
        recv(client, request, sizeof request, 0);
        // Without MSG_NOSIGNAL, a client that has already hung up would end the test program with
        // SIGPIPE.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    std::string address;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};
