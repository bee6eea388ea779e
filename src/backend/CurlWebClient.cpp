#include "backend/CurlWebClient.h"

#include <curl/curl.h>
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

class Transfer {
public:
    Transfer(const std::string& address, const WebLimits& limits) : _answerBytes(limits.answerBytes) {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeOut.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A hanging name look-up must not hold up quitting.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi.get(), easy);
    }

    Transfer(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    // Works for a moment. False once there is nothing left to do.
    bool Advance() {
        int running = 0;
        return curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0 &&
               curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr) == CURLM_OK;
    }

    void Report(const std::weak_ptr<WebRequest>& request) {
        int unread = 0;
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &unread);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result == CURLE_WRITE_ERROR) return WebClient::Fail(request, "The answer is too long");
        if (result != CURLE_OK) return WebClient::Fail(request, curl_easy_strerror(result));

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        WebClient::Finish(request, {.status = static_cast<int>(status), .text = std::move(_text)});
    }

private:
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self._text.size() + count > self._answerBytes) return CURL_WRITEFUNC_ERROR;
        self._text.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
    size_t _answerBytes;
    std::string _text;
};

class CurlWebClient : public WebClient {
public:
    explicit CurlWebClient(const WebLimits& limits) : _limits(limits) { curl_global_init(CURL_GLOBAL_DEFAULT); }

    ~CurlWebClient() override {
        _threads.clear();
        curl_global_cleanup();
    }

    void Get(const std::string& address, std::weak_ptr<WebRequest> request) override {
        _threads.emplace_back([address, request, limits = _limits](std::stop_token stop) {
            Transfer transfer(address, limits);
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
