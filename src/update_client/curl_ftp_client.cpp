/*
 * Wraps one libcurl easy handle as an FTP client. connect creates the handle, sets the options
 * that last for its whole life, and logs in with a body-less request for the login folder.
 * changeDirectory tests a folder the same way and remembers it, and getFile downloads a file into
 * a vector with a byte cap, a progress callback and a length check. Every call but connect needs a
 * live handle, and a failed connect leaves none. error_ and lastReply_ are cleared before each
 * transfer and read by failure() to word its message.
 */
#include "update_client/curl_ftp_client.h"

#include <curl/curl.h>

#include <mutex>

namespace kalvinor {

namespace {

// curl_ is held untyped; this casts it back to the easy handle.
CURL* handle(void* p) {
    return static_cast<CURL*>(p);
}

void globalInit() {
    static std::once_flag once;
    // call_once runs curl_global_init a single time per process, even when clients are built on
    // several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The write callback's target and cap. tooLong records that the cap stopped the transfer, so
// getFile reports that instead of libcurl's write error.
struct Sink {
    std::vector<std::uint8_t>* bytes;
    std::uint64_t maxBytes;
    bool tooLong = false;
};

std::size_t appendBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // For example, with a cap of 1000, 900 bytes held and a 200-byte chunk, 1100 exceeds 1000.
    // Returning 0 instead of the chunk size makes libcurl abort with a write error.
    if (sink->bytes->size() + n > sink->maxBytes) {
        sink->tooLong = true;
        return 0; // stops the transfer
    }
    sink->bytes->insert(sink->bytes->end(), data, data + n);
    return n;
}

// This is the write callback outside getFile: it counts everything as taken and keeps nothing.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Keeps the server's last reply line ("550 No such file or directory."), for messages.
std::size_t onReply(char* data, std::size_t size, std::size_t count, void* user) {
    // Each call brings one reply line. Trailing CR and LF are stripped, and an empty remainder
    // does not replace the line kept before.
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (!line.empty()) *static_cast<std::string*>(user) = line;
    return size * count;
}

// Only the download counts are used. An empty callback lets the transfer go on; a false answer
// returns 1, which libcurl turns into CURLE_ABORTED_BY_CALLBACK and failure() marks as cancelled.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    const auto* progress = static_cast<const TransferProgress*>(user);
    if (!*progress) return 0;
    return (*progress)(static_cast<std::uint64_t>(now), static_cast<std::uint64_t>(total)) ? 0 : 1;
}

// Each part of a path escaped for the URL, "/" between them kept.
std::string escapedPath(CURL* curl, const std::string& path) {
    std::string out;
    std::size_t start = 0;
    // The `<=` also handles the empty part after a final slash. For example, "a b/c" gives
    // "a%20b/c" and "dir/" gives "dir/", while a leading slash yields an empty first part and
    // output starting with "/".
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? slash : slash - start);
        if (char* e = curl_easy_escape(curl, part.c_str(), static_cast<int>(part.size()))) {
            out += e;
            curl_free(e);
        }
        if (slash == std::string::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

} // namespace

CurlFtpClient::CurlFtpClient() : CurlFtpClient(Limits{}) {}

CurlFtpClient::CurlFtpClient(Limits limits) : limits_(std::move(limits)) {
    globalInit();
}

CurlFtpClient::~CurlFtpClient() {
    disconnect();
}

std::string CurlFtpClient::url(const std::string& path) const {
    return base_ + folder_ + path;
}

std::optional<FtpFailure> CurlFtpClient::failure(int code) const {
    if (code == CURLE_OK) return std::nullopt;
    FtpFailure f;
    f.message = curl_easy_strerror(static_cast<CURLcode>(code));
    // The server's own words when it refused something; otherwise libcurl's detail
    // (a connection refused, a host not found).
    if (lastReply_.size() > 3 && (lastReply_[0] == '4' || lastReply_[0] == '5'))
        f.message += " (" + lastReply_ + ")";
    else if (error_[0] && lastReply_.empty())
        f.message += std::string(": ") + error_;
    // Both a missing file and refused access count as missing.
    f.missing = code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_REMOTE_ACCESS_DENIED;
    f.cancelled = code == CURLE_ABORTED_BY_CALLBACK;
    return f;
}

std::optional<FtpFailure> CurlFtpClient::connect(const UpdateSettings& s) {
    // Any earlier handle is dropped first, so connecting again starts from a fresh login.
    disconnect();
    curl_ = curl_easy_init();
    if (!curl_) return FtpFailure{"cannot start the FTP client"};
    CURL* c = handle(curl_);
    base_ = "ftp://" + s.host + ":" + std::to_string(s.port) + "/";
    folder_.clear();
    // libcurl keeps this pointer into the object for the handle's life, and lastReply_ below is
    // kept the same way.
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_);
    // With signals off, libcurl's timeouts do not rely on signals, which matters when transfers
    // run off the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
    // An empty proxy together with a no-proxy list of "*" keeps any proxy from the environment out
    // of use.
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
    // Binary transfer mode, so file bytes arrive unchanged.
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, limits_.stallSeconds);
    // This limit covers active mode, where the client waits for the server to connect back.
    curl_easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, limits_.connectSeconds * 1000);
    // A transfer slower than 1 byte/s for stallSeconds is aborted as stalled.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
    // Active: the server connects back to the address of the control connection.
    curl_easy_setopt(c, CURLOPT_FTPPORT, s.passive ? nullptr : "-");
    // A single CWD to the whole folder path, then the file command.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // Any setting other than Required or Off means TLS when the server offers it, plain FTP
    // otherwise.
    const long tls = s.tls == TlsUse::Required ? CURLUSESSL_ALL
                     : s.tls == TlsUse::Off    ? CURLUSESSL_NONE
                                               : CURLUSESSL_TRY;
    curl_easy_setopt(c, CURLOPT_USE_SSL, tls);
    if (!limits_.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, limits_.caFile.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onReply);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &lastReply_);
    lastReply_.clear();
    error_[0] = 0;

    // Logging in is all a request for the login folder without a body does.
    curl_easy_setopt(c, CURLOPT_URL, base_.c_str());
    // With no body requested at the login folder, libcurl only logs in. connect succeeds when the
    // server accepts the login.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (auto f = failure(curl_easy_perform(c))) {
        // After a failed login no handle is left, so later calls answer "not connected".
        disconnect();
        return f;
    }
    return std::nullopt;
}

std::optional<FtpFailure> CurlFtpClient::changeDirectory(const std::string& folder) {
    if (!curl_) return FtpFailure{"not connected"};
    CURL* c = handle(curl_);
    // "a/b" becomes "a/b/", and an empty folder means the login folder. The target starts from
    // base_, not folder_, so folders do not nest across calls.
    const std::string escaped = folder.empty() ? "" : escapedPath(c, folder) + "/";
    const std::string target = base_ + escaped;
    curl_easy_setopt(c, CURLOPT_URL, target.c_str());
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    error_[0] = 0;
    lastReply_.clear();
    if (auto f = failure(curl_easy_perform(c))) return f;
    // folder_ changes only on success; a failed change keeps the previous folder.
    folder_ = escaped;
    return std::nullopt;
}

std::optional<FtpFailure> CurlFtpClient::getFile(const std::string& name,
                                                 std::vector<std::uint8_t>& bytes,
                                                 std::uint64_t maxBytes,
                                                 const TransferProgress& progress) {
    // Clearing first means every failure, "not connected" included, leaves bytes empty.
    bytes.clear();
    if (!curl_) return FtpFailure{"not connected"};
    CURL* c = handle(curl_);
    const std::string target = url(escapedPath(c, name));
    curl_easy_setopt(c, CURLOPT_URL, target.c_str());

    // libcurl asks for the size first (SIZE) and refuses a file announced larger.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    Sink sink{&bytes, maxBytes};
    // connect and changeDirectory leave NOBODY on, so it must be turned off for a download.
    curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendBytes);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    // These pointers are valid only during this perform. Restoring discard and NOPROGRESS
    // afterwards keeps later requests from touching the dead sink and progress.
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &progress);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    error_[0] = 0;
    lastReply_.clear();
    const CURLcode rc = curl_easy_perform(c);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 1L);
    // This is checked before failure(), so the message names the cap and not libcurl's write
    // error.
    if (sink.tooLong) {
        bytes.clear();
        return FtpFailure{"more than the " + std::to_string(maxBytes) + " bytes expected"};
    }
    if (auto f = failure(rc)) {
        bytes.clear();
        return f;
    }
    // A data connection closed early while the server still reports success.
    curl_off_t announced = -1;
    curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // An unknown length reads as -1 and skips the check. For example, 4096 bytes against 5000
    // announced gives "transfer cut short: 4096 of 5000 bytes".
    if (announced >= 0 && bytes.size() != static_cast<std::uint64_t>(announced)) {
        const auto got = bytes.size();
        bytes.clear();
        return FtpFailure{"transfer cut short: " + std::to_string(got) + " of " +
                          std::to_string(announced) + " bytes"};
    }
    return std::nullopt;
}

void CurlFtpClient::disconnect() {
    if (curl_) curl_easy_cleanup(handle(curl_)); // sends QUIT on the open connection
    // Resetting curl_ makes a second disconnect, such as the destructor's, do nothing.
    curl_ = nullptr;
}

} // namespace kalvinor
