#pragma once
// What the game asks of the phone it runs on. Tests and QA scripts set these values;
// the window front-end opens web addresses in the desktop's browser.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };
enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown };

class Device {
 public:
  Reachability reachability() const { return reachability_; }
  void set_reachability(Reachability r) { reachability_ = r; }
  int system_memory_mb() const { return system_memory_mb_; }
  void set_system_memory_mb(int mb) { system_memory_mb_ = mb; }
  int graphics_memory_mb() const { return graphics_memory_mb_; }
  void set_graphics_memory_mb(int mb) { graphics_memory_mb_ = mb; }
  int quality_level() const { return quality_level_; }
  void set_quality_level(int q) { quality_level_ = q; }
  ScreenOrientation orientation() const { return orientation_; }
  void set_orientation(ScreenOrientation o) { orientation_ = o; }

  // Opens a web address. Every address is recorded; the front-end may add a handler
  // that really opens it (never through a shell).
  void open_url(const std::string& url);
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  void set_url_handler(std::function<void(const std::string&)> h) { url_handler_ = std::move(h); }

  // The player quits the game.
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

 private:
  Reachability reachability_ = Reachability::LocalNetwork;
  int system_memory_mb_ = 4096;
  int graphics_memory_mb_ = 2048;
  int quality_level_ = 2;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  std::vector<std::string> opened_urls_;
  std::function<void(const std::string&)> url_handler_;
  bool quit_requested_ = false;
};

}  // namespace engine
