#include "backend/CurlWebClient.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/kits/Kit.h"
#include "platform/kits/Web.h"

namespace engine {

namespace {

using kits::WebClient;
using kits::WebRequest;

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 20;  // how soon a thread notices that its request is no longer wanted

// libcurl and the thirty libraries it brings would take a good part of the launch if the program were linked to
// them, and most games never send a request. So the library is opened with the first request, on its thread, and
// stays open to the end of the run.
struct Curl {
    // Null with the reason when the library cannot be opened; the same library for every caller.
    static const Curl* Open(std::string& whyNot) {
        static const Curl curl;
        whyNot = curl.whyNot;
        return curl.whyNot.empty() ? &curl : nullptr;
    }

// Each function the transfers use, named without the library's prefix.
#define ARVEND_CURL_FUNCTIONS(X) \
    X(global_init)               \
    X(easy_init)                 \
    X(easy_setopt)               \
    X(easy_getinfo)              \
    X(easy_strerror)             \
    X(easy_cleanup)              \
    X(multi_init)                \
    X(multi_add_handle)          \
    X(multi_remove_handle)       \
    X(multi_perform)             \
    X(multi_poll)                \
    X(multi_info_read)           \
    X(multi_cleanup)
#define ARVEND_CURL_POINTER(name) decltype(&curl_##name) name = nullptr;
    ARVEND_CURL_FUNCTIONS(ARVEND_CURL_POINTER)
#undef ARVEND_CURL_POINTER
    std::string whyNot;

private:
    Curl() {
        // The name under which every system has shipped the library's present interface.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            whyNot = std::string("Web requests need libcurl: ") + dlerror();
            return;
        }
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function && whyNot.empty()) whyNot = fmt::format("libcurl lacks {}", name);
        };
#define ARVEND_CURL_FIND(name) find(name, "curl_" #name);
        ARVEND_CURL_FUNCTIONS(ARVEND_CURL_FIND)
#undef ARVEND_CURL_FIND
        if (whyNot.empty() && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) whyNot = "libcurl cannot start";
    }
#undef ARVEND_CURL_FUNCTIONS
};

class Transfer {
public:
    Transfer(const Curl& curl, const std::string& address, const WebLimits& limits)
        : _curl(curl),
          _multi(curl.multi_init(), curl.multi_cleanup),
          _easy(curl.easy_init(), curl.easy_cleanup),
          _answerBytes(limits.answerBytes) {
        CURL* easy = _easy.get();
        _curl.easy_setopt(easy, CURLOPT_URL, address.c_str());
        _curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        _curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        _curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        _curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeOut.count()));
        _curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        _curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A hanging name look-up must not hold up quitting.
        _curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        _curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
        _curl.multi_add_handle(_multi.get(), easy);
    }

    Transfer(const Transfer&) = delete;
    ~Transfer() { _curl.multi_remove_handle(_multi.get(), _easy.get()); }

    // Works for a moment. False once there is nothing left to do.
    bool Advance() {
        int running = 0;
        return _curl.multi_perform(_multi.get(), &running) == CURLM_OK && running > 0 &&
               _curl.multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr) == CURLM_OK;
    }

    void Report(const std::weak_ptr<WebRequest>& request) {
        int unread = 0;
        const CURLMsg* message = _curl.multi_info_read(_multi.get(), &unread);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result == CURLE_WRITE_ERROR) return WebClient::Fail(request, "The answer is too long");
        if (result != CURLE_OK) return WebClient::Fail(request, _curl.easy_strerror(result));

        long status = 0;
        _curl.easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        WebClient::Finish(request, {.status = static_cast<int>(status), .text = std::move(_text)});
    }

private:
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self._text.size() + count > self._answerBytes) return CURL_WRITEFUNC_ERROR;
        self._text.append(bytes, count);
        return count;
    }

    const Curl& _curl;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy;
    size_t _answerBytes;
    std::string _text;
};

class CurlWebClient : public WebClient {
public:
    explicit CurlWebClient(const WebLimits& limits) : _limits(limits) {}

    void Get(const std::string& address, std::weak_ptr<WebRequest> request) override {
        _threads.emplace_back([address, request, limits = _limits](std::stop_token stop) {
            std::string whyNot;
            const Curl* curl = Curl::Open(whyNot);
            if (!curl) return WebClient::Fail(request, whyNot);
            Transfer transfer(*curl, address, limits);
            while (transfer.Advance()) {
                if (stop.stop_requested() || request.expired()) return;
            }
            transfer.Report(request);
        });
    }

private:
    WebLimits _limits;
    std::vector<std::jthread> _threads;
};

}  // namespace

void InstallWebClient(WebLimits limits) { kits::Install<WebClient, CurlWebClient>(limits); }

}  // namespace engine
