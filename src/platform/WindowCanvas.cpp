#include "platform/WindowCanvas.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/RasterPalette.h"
#include "platform/TerminalRestore.h"
#include "platform/TextOverRaster.h"

namespace sextavo {
namespace {

// The window shows the raster of the 640 x 480 mode, pixels.
constexpr int kWidth = kCanvasWidth;
constexpr int kHeight = CanvasHeight(CanvasMode::k640x480);
// How long a poll waits for an event when no other keyboard does the waiting
// (milliseconds), so that a caller polling in a loop leaves the processor idle.
constexpr int kEventWaitMilliseconds = 40;

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The program's code of a key that gives no character (Keyboard.h); "" for
// the keys that give one (they arrive as text) and for keys without a code.
std::string CodeOfKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return keys::kEnter;
    case SDLK_BACKSPACE:
      return keys::kBackspace;
    case SDLK_ESCAPE:
      return keys::kEscape;
    case SDLK_TAB:
      return "\t";
    case SDLK_HOME:
      return keys::kHome;
    case SDLK_END:
      return keys::kEnd;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_UP:
      return keys::kUp;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_PAGEUP:
      return keys::kPageUp;
    case SDLK_PAGEDOWN:
      return keys::kPageDown;
    case SDLK_INSERT:
      return keys::kInsert;
    case SDLK_DELETE:
      return keys::kDelete;
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) return keys::functionKey(key - SDLK_F1 + 1);
  return "";
}

}  // namespace

WindowCanvas::WindowCanvas(std::string title, Keyboard* alsoFrom)
    : title_(std::move(title)), alsoFrom_(alsoFrom), keys_(*this) {}

WindowCanvas::~WindowCanvas() { leave(); }

bool WindowCanvas::enter(CanvasMode mode) {
  if (mode != CanvasMode::k640x480) return false;
  leave();
  // The program's own handlers of Ctrl-C and termination stay in place.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The window's own framebuffer of the display, not one emulated through
  // the GL driver: nothing of GL is loaded for a picture this small.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  for (auto [driver, variable] : {std::pair{"wayland", "WAYLAND_DISPLAY"}, {"x11", "DISPLAY"}}) {
    if (!Named(variable)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
    if (openWindow()) return true;
    leave();
  }
  return false;
}

bool WindowCanvas::openWindow() {
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                             kHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) return false;
  // The picture is small: the software renderer draws it everywhere, and the
  // same way everywhere.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) return false;
  if (SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight) != 0) return false;
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kWidth, kHeight);
  if (texture_ == nullptr) return false;
  SDL_StartTextInput();
  SDL_RaiseWindow(window_);
  // The display's library ends the program by itself when its connection is
  // lost (the X server going away): the user is told why, and that nothing
  // stored was touched (no drawing in a window writes the register).
  SetExitNote("sextavo: the connection to the display was lost while the window \"" + title_ +
              "\" was open, and the display's library ended the program. The stored sights "
              "are kept.");
  return true;
}

void WindowCanvas::show(const Raster& raster, const Screen& text, std::uint8_t textColour) {
  raster_ = &raster;
  text_ = &text;
  textColour_ = textColour;
  painted_ = false;
  paint();
}

void WindowCanvas::paint() {
  if (renderer_ == nullptr || raster_ == nullptr || text_ == nullptr) return;
  Raster picture = ComposeTextOverRaster(*raster_, *text_, textColour_);
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(kWidth) * kHeight, 0xFF000000u);
  for (int row = 0; row < std::min(kHeight, picture.height); ++row) {
    for (int column = 0; column < std::min(kWidth, picture.width); ++column) {
      std::uint8_t index = picture.pixels[static_cast<std::size_t>(row) * picture.width + column];
      const RgbColour& c = kRasterPalette[index & 0x0F];
      argb[static_cast<std::size_t>(row) * kWidth + column] =
          0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
    }
  }
  SDL_UpdateTexture(texture_, nullptr, argb.data(), kWidth * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  paintedVersion_ = text_->version();
  painted_ = true;
}

std::string WindowCanvas::keyOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Closing the window ends the sheet as Enter does.
      return keys::kEnter;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return keys::kEnter;
      painted_ = false;  // exposed, resized, shown: paint again
      return "";
    case SDL_TEXTINPUT: {
      // Printable ASCII only, as from the terminal.
      unsigned char c = static_cast<unsigned char>(event.text.text[0]);
      if (c >= ' ' && c <= '~' && event.text.text[1] == '\0') return std::string(1, char(c));
      return "";
    }
    case SDL_KEYDOWN:
      if (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return "";
      return CodeOfKey(event.key.keysym.sym);
    default:
      return "";
  }
}

std::string WindowCanvas::pollKey() {
  if (window_ == nullptr) return alsoFrom_ ? alsoFrom_->pollKey() : "";
  SDL_Event event;
  std::string key;
  while (key.empty() && SDL_PollEvent(&event)) key = keyOf(event);
  if (key.empty() && alsoFrom_ == nullptr && SDL_WaitEventTimeout(&event, kEventWaitMilliseconds)) {
    key = keyOf(event);
  }
  if (!painted_ || (text_ != nullptr && paintedVersion_ != text_->version())) paint();
  if (key.empty() && alsoFrom_ != nullptr) key = alsoFrom_->pollKey();
  return key;
}

void WindowCanvas::leave() {
  SetExitNote("");
  raster_ = nullptr;
  text_ = nullptr;
  painted_ = false;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_StopTextInput();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

}  // namespace sextavo
