#pragma once
// For tests and benchmarks only: another program started with pipes to its
// standard input and output, so that a test can drive a second process of
// the suite line by line. Reads give up after a timeout instead of hanging.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace vx {

class TestChildProcess {
 public:
  explicit TestChildProcess(const std::vector<std::string>& argv) {
    // A child that ends early must not take the caller down with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
      ::close(toChild[0]);
      ::close(toChild[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (::posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
  }
  // Closes the child's input and gives it a few seconds to end by itself
  // (tidying up as it goes) before killing it.
  ~TestChildProcess() {
    CloseInput();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (pid_ > 0 && !exited_ && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        break;
      }
      ::usleep(1000);
    }
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (out_ >= 0) ::close(out_);
  }
  TestChildProcess(const TestChildProcess&) = delete;
  TestChildProcess& operator=(const TestChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }

  // The next line of output without its line end; false at the end of the
  // output or when nothing came within the timeout.
  bool ReadLine(std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(120)) {
    line.clear();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const size_t end = buffered_.find('\n', start_);
      if (end != std::string::npos) {
        line = buffered_.substr(start_, end - start_);
        start_ = end + 1;
        return true;
      }
      buffered_.erase(0, start_);
      start_ = 0;
      if (out_ < 0) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{out_, POLLIN, 0};
      const int ready = ::poll(&p, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
      char chunk[65536];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      buffered_.append(chunk, static_cast<size_t>(n));
    }
  }

  void WriteLine(std::string_view text) {
    std::string line(text);
    line += '\n';
    if (in_ >= 0) [[maybe_unused]] auto n = ::write(in_, line.data(), line.size());
  }
  // The child sees the end of its input.
  void CloseInput() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
  }
  void Kill(int signal) {
    if (pid_ > 0 && !exited_) ::kill(pid_, signal);
  }
  // Waits for the child to end: its exit code, or 128 + the signal that
  // ended it; -1 when it never started.
  int Wait() {
    if (pid_ <= 0) return -1;
    if (!exited_) {
      int status = 0;
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      exited_ = true;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  bool exited_ = false;
  int status_ = -1;
  std::string buffered_;
  size_t start_ = 0;  // where the unread part of buffered_ begins
};

}  // namespace vx
