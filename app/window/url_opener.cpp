/*
 * Starts xdg-open for each accepted address without waiting for it, and keeps the pid until reap()
 * finds the process finished.
 */
#include "app/window/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "app/view/web_address.h"
#include "engine/log/console.h"

extern char** environ;

namespace app::window {

UrlOpener::~UrlOpener() { reap(); }

void UrlOpener::open(const std::string& url) {
  if (!view::is_web_address(url)) {
    // The address itself is not echoed: it may hold anything, control characters too.
    engine::console().warning("Not opening a web address that is not a plain http or https address");
    return;
  }
  std::string program = "xdg-open";
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns its error code instead of setting errno, so strerror gets err.
  if (int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); err != 0) {
    engine::console().warning(std::string("Cannot open the web address: xdg-open did not start: ") + std::strerror(err));
    return;
  }
  children_.push_back(pid);
}

void UrlOpener::reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // WNOHANG gives 0 for a child still running, so its pid stays for a later call; ECHILD means
    // nothing is left to wait for.
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace app::window
