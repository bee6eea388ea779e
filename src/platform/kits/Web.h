// Fetching a web address, and opening one in the player's browser. Both take http and https addresses only,
// except that the pages shipped with the game can be opened too.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace engine {

namespace kits {

// Filled in on the main thread, at the start of a frame. Letting go of it abandons the request.
struct WebRequest {
    bool isDone = false;
    bool isNetworkError = false;  // no whole answer came; an answer with an error status is not one
    std::string error;
    int status = 0;
    std::string text;
};

// With no address, or no client installed, the request ends in a network error.
[[nodiscard]] std::shared_ptr<const WebRequest> WebGet(const std::string& address);
void OpenAddress(const std::string& address);
// The address of a file in the folder "pages" beside the program.
[[nodiscard]] std::string ShippedPageAddress(const std::string& fileName);

// The device's side of these two. They are given only addresses that have been checked.
class WebClient : public Object {
public:
    static WebClient& current();

    virtual void Get(const std::string& address, std::weak_ptr<WebRequest> request) = 0;

    // From any thread: hands the outcome to the main thread.
    static void Finish(std::weak_ptr<WebRequest> request, WebRequest outcome);
    static void Fail(std::weak_ptr<WebRequest> request, std::string error);
};

class Browser : public Object {
public:
    static Browser& current();

    virtual void Open(const std::string& address) = 0;
};

}  // namespace kits

}  // namespace engine
