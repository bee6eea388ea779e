/*
 * Checks addresses before they reach the installed WebClient or Browser, and brings results back
 * to the main thread. WebGet hands the caller the shared request and the client a weak reference
 * to it. Success and failure both pass through Finish, which queues the outcome on the Dispatcher.
 */
#include "platform/kits/Web.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/kits/Kit.h"
#include "platform/storage/Files.h"
#include "platform/time/Dispatcher.h"

namespace engine {

namespace kits {
namespace {

// Anything else could name a local file or a program.
bool IsWebAddress(const std::string& address) {
    // The schemes are matched in lower case only, and a space or control character anywhere
    // refuses the address.
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' '; });
}

// Only a plain name with ".html" after it, so that the address cannot lead out of the folder.
bool IsShippedPage(std::string_view address) {
    const std::string folder = ShippedPageAddress("");
    const std::string_view extension = ".html";
    if (!address.starts_with(folder) || !address.ends_with(extension)) return false;
    address.remove_prefix(folder.size());
    address.remove_suffix(extension.size());
    // Slashes, dots and percent signs all fail here, so "../x.html" is refused, encoded or not. So
    // is a page with a hyphen in its name: shipped pages need names of letters and digits.
    return std::ranges::all_of(address, [](unsigned char byte) { return std::isalnum(byte) != 0; });
}

struct NoNetwork : WebClient {
    void Get(const std::string&, std::weak_ptr<WebRequest> request) override { Fail(request, "There is no network"); }
};

struct NoBrowser : Browser {
    void Open(const std::string& address) override { Log::Info("There is no browser to open " + address); }
};

}  // namespace

std::shared_ptr<const WebRequest> WebGet(const std::string& address) {
    const auto request = std::make_shared<WebRequest>();
    if (IsWebAddress(address)) {
        WebClient::current().Get(address, request);
    } else {
        // A refused address still yields a request that finishes later, so callers wait for isDone
        // in the same way in every case.
        WebClient::Fail(request, address.empty() ? "No address is set" : "Not an http or https address");
    }
    return request;
}

void OpenAddress(const std::string& address) {
    if (IsWebAddress(address) || IsShippedPage(address)) return Browser::current().Open(address);
    Log::Warning("Not an http or https address, so not opened: \"" + address + "\"");
}

std::string ShippedPageAddress(const std::string& fileName) {
    std::string address = "file://";
    // Works byte by byte, unsigned so that isalnum gets a valid value: a space becomes %20, and a
    // two-byte UTF-8 letter becomes two escapes. IsShippedPage builds its folder prefix here too,
    // so both sides are encoded alike.
    for (const unsigned char byte : Files::BesideProgram("pages") + "/" + fileName) {
        const bool isPlain = std::isalnum(byte) || std::string_view("/-._~").find(byte) != std::string_view::npos;
        address += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return address;
}

WebClient& WebClient::current() { return InstalledOr<WebClient, NoNetwork>(); }

void WebClient::Finish(std::weak_ptr<WebRequest> request, WebRequest outcome) {
    // Set here, so a client need not do it itself.
    outcome.isDone = true;
    Dispatcher::Enqueue([request = std::move(request), outcome = std::move(outcome)] {
        // The request is written only inside the queued action, never on the calling thread. If
        // the caller has let go of it, lock gives null and the outcome is dropped.
        if (const std::shared_ptr<WebRequest> wanted = request.lock()) *wanted = outcome;
    });
}

void WebClient::Fail(std::weak_ptr<WebRequest> request, std::string error) {
    Finish(std::move(request), {.isNetworkError = true, .error = std::move(error)});
}

Browser& Browser::current() { return InstalledOr<Browser, NoBrowser>(); }

}  // namespace kits

}  // namespace engine
