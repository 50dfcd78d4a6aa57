#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "PngPicture.h"

extern char** environ;

namespace sextavo::testing {

// Runs a program with arguments and waits for it; its exit status, or -1.
inline int RunAndWait(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An X server of the test's own (Xvfb) on a display number it picks itself
// (-displayfd), started by the constructor and stopped by the destructor.
// DISPLAY names it meanwhile (and WAYLAND_DISPLAY is unset); both are put
// back afterwards.
class XvfbServer {
 public:
  XvfbServer() {
    saveVariable("DISPLAY", display_);
    saveVariable("WAYLAND_DISPLAY", wayland_);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string fd = std::to_string(pipeEnds[1]);
    std::vector<std::string> arguments = {"Xvfb",        "-displayfd", fd,    "-screen", "0",
                                          "1024x768x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    // The server writes its display number and a line feed once it listens.
    std::string number;
    pollfd in{pipeEnds[0], POLLIN, 0};
    while (pid_ != 0 && poll(&in, 1, 20000) > 0) {
      char c = 0;
      if (read(pipeEnds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(pipeEnds[0]);
    if (!number.empty()) {
      name_ = ":" + number;
      setenv("DISPLAY", name_.c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
    }
  }
  ~XvfbServer() {
    stop();
    restoreVariable("DISPLAY", display_);
    restoreVariable("WAYLAND_DISPLAY", wayland_);
  }
  // The server goes away, as a display that is switched off or crashes.
  void stop() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // ":N", or empty when the server did not start.
  const std::string& name() const { return name_; }

 private:
  static void saveVariable(const char* name, std::optional<std::string>& saved) {
    if (const char* v = std::getenv(name)) saved = v;
  }
  static void restoreVariable(const char* name, const std::optional<std::string>& saved) {
    if (saved) {
      setenv(name, saved->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  pid_t pid_ = 0;
  std::string name_;
  std::optional<std::string> display_;
  std::optional<std::string> wayland_;
};

// A window's picture as the X server holds it, 8-bit red, green and blue.
using CapturedWindow = PngPicture;

// The id of the top-level window of the given title ("0x..."), from
// xwininfo (which reads the title in any encoding, unlike xwd -name); empty
// when there is none.
inline std::string WindowId(const std::string& display, const std::string& title) {
  const std::string command = "xwininfo -root -tree -display '" + display + "' 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return "";
  std::string id;
  char line[512];
  while (fgets(line, sizeof line, out) != nullptr) {
    std::string text = line;
    std::size_t at = text.find("0x");
    if (at != std::string::npos && text.find("\"" + title + "\"") != std::string::npos) {
      id = text.substr(at, text.find(' ', at) - at);
      break;
    }
  }
  pclose(out);
  return id;
}

// Captures the window of the given title with xwd and reads its dump (a
// 24- or 32-bit TrueColor ZPixmap, as Xvfb at depth 24 gives).
inline std::optional<CapturedWindow> CaptureWindow(const std::string& display,
                                                   const std::string& title,
                                                   const std::filesystem::path& file) {
  const std::string id = WindowId(display, title);
  if (id.empty() || RunAndWait({"xwd", "-silent", "-nobdrs", "-display", display, "-id", id, "-out",
                                file.string()}) != 0) {
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), {});
  auto card = [&](std::size_t i) -> std::uint32_t {
    if (4 * i + 3 >= d.size()) return 0;
    return (std::uint32_t{d[4 * i]} << 24) | (std::uint32_t{d[4 * i + 1]} << 16) |
           (std::uint32_t{d[4 * i + 2]} << 8) | d[4 * i + 3];
  };
  const std::uint32_t headerSize = card(0), format = card(2), width = card(4), height = card(5);
  const std::uint32_t byteOrder = card(7), bitsPerPixel = card(11), bytesPerLine = card(12);
  const std::uint32_t redMask = card(14), greenMask = card(15), blueMask = card(16);
  const std::uint32_t colours = card(19);
  if (card(1) != 7 || format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24)) {
    return std::nullopt;
  }
  const std::size_t start = headerSize + 12 * std::size_t{colours};
  if (d.size() < start + std::size_t{bytesPerLine} * height) return std::nullopt;
  auto channel = [](std::uint32_t value, std::uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      ++shift;
    }
    return static_cast<std::uint8_t>((value >> shift) & mask);
  };
  CapturedWindow w{static_cast<int>(width), static_cast<int>(height), {}};
  const std::uint32_t bytes = bitsPerPixel / 8;
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t* p = &d[start + std::size_t{y} * bytesPerLine + x * bytes];
      std::uint32_t v = 0;
      for (std::uint32_t b = 0; b < bytes; ++b) {
        v |= std::uint32_t{p[b]} << (byteOrder == 0 ? 8 * b : 8 * (bytes - 1 - b));
      }
      w.rgb.insert(w.rgb.end(), {channel(v, redMask), channel(v, greenMask), channel(v, blueMask)});
    }
  }
  return w;
}

}  // namespace sextavo::testing
