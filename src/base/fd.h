// Small helpers of the file units of base/: a descriptor that closes itself, and the names of
// temporary files.
#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <sys/random.h>
#include <unistd.h>

namespace base {

class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

// The name every temporary file of a writer begins with (the rewrite's new contents, a lock file
// about to replace an unusable one), followed by "." and six characters.
inline constexpr std::string_view kTempFileName = "tmp.dat";

// Six characters for a temporary name that no one else can foresee.
inline std::string uniqueEnding() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6];
    if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>((now >> (i * 8)) ^ ::getpid());
    }
    std::string ending;
    for (const unsigned char b : bytes)
        ending += kChars[b % (sizeof kChars - 1)];
    return ending;
}

// A fresh temporary name: kTempFileName, ".", and a unique ending.
inline std::string tempFileName() {
    return std::string(kTempFileName) + "." + uniqueEnding();
}

} // namespace base
