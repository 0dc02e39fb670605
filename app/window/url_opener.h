#pragma once
// Opens the game's web addresses (store pages, policies) in the desktop's browser with
// xdg-open, started directly with its arguments, never through a shell. Only http and
// https addresses are opened.
#include <string>
#include <vector>

#include <sys/types.h>

namespace app::window {

class UrlOpener {
 public:
  UrlOpener() = default;
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  void open(const std::string& url);
  // Collects xdg-open processes that have finished, so none is left a zombie.
  void reap();

 private:
  std::vector<pid_t> children_;
};

}  // namespace app::window
