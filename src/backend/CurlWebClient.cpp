#include "backend/CurlWebClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/kits/Kit.h"
#include "platform/kits/Web.h"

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

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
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
            if (!function && whyNot.empty()) whyNot = std::string("libcurl lacks ") + name;
        };
        find(global_init, "curl_global_init");
        find(easy_init, "curl_easy_init");
        find(easy_setopt, "curl_easy_setopt");
        find(easy_getinfo, "curl_easy_getinfo");
        find(easy_strerror, "curl_easy_strerror");
        find(easy_cleanup, "curl_easy_cleanup");
        find(multi_init, "curl_multi_init");
        find(multi_add_handle, "curl_multi_add_handle");
        find(multi_remove_handle, "curl_multi_remove_handle");
        find(multi_perform, "curl_multi_perform");
        find(multi_poll, "curl_multi_poll");
        find(multi_info_read, "curl_multi_info_read");
        find(multi_cleanup, "curl_multi_cleanup");
        if (whyNot.empty() && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) whyNot = "libcurl cannot start";
    }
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
