// Random play over the headless game: random clicks on the visible screens and
// random typing into their text entries. Nothing may end the program but the exit
// confirmation, and the command screen's numeric fields must always hold a number,
// a marker, or what the player typed as credits.
//
// Every run plays a fixed list of seeds, so a failure in a log replays as it stands.
// ZERATHON_SEED=N replays seed N alone, ZERATHON_SEED=random plays a new seed (the
// seed is always printed); ZERATHON_RANDOM_STEPS changes the number of steps.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/game_catalog.h"
#include "campaign/campaign_state.h"
#include "campaign/command_screen.h"
#include "campaign/number_text.h"
#include "framework/screen_manager.h"
#include "frontend/title_screens.h"
#include "tests/support/test_game.h"

namespace zerathon {
namespace {

// Four seeds of a quarter of a million steps each: together as deep as one long run,
// and ctest runs them side by side.
constexpr std::uint64_t kFixedSeeds[] = {20261213, 7, 1'000'003, 987'654'321};
constexpr long kDefaultSteps = 250'000;
using campaign::kCreditsEntry;
// Buttons that end the program or the campaign. They are clicked only now and then,
// so that play gets deep into campaigns.
constexpr ElementRef kEndingButtons[] = {frontend::form2::Picture2, campaign::GameOverButton, campaign::ConfirmReturnToMenuButton};

// The seed asked for in ZERATHON_SEED, a new one for "random", or none.
std::optional<std::uint64_t> SeedFromEnvironment() {
  const char* seed = std::getenv("ZERATHON_SEED");
  if (seed == nullptr || *seed == '\0') return std::nullopt;
  if (std::string_view(seed) == "random") {
    return (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  }
  return std::strtoull(seed, nullptr, 10);
}

long StepsFromEnvironment() {
  if (const char* steps = std::getenv("ZERATHON_RANDOM_STEPS"); steps != nullptr && *steps != '\0') {
    return std::strtol(steps, nullptr, 10);
  }
  return kDefaultSteps;
}

// Where saves made during the run go, out of the real home. Random play saves often and
// each save is flushed to disk, so a memory-backed directory is used where there is one.
class TemporaryDataHome {
 public:
  TemporaryDataHome() {
    std::error_code no_shm;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", no_shm)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "zerathon-random-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = pattern;
  }
  ~TemporaryDataHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDataHome(const TemporaryDataHome&) = delete;
  TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

  std::filesystem::path SaveFile() const { return path_ / "zerathon" / "savegame.dat"; }

 private:
  std::filesystem::path path_;
};

// What a player might type: nothing, blanks, numbers of every form, sector codes,
// very long text and text beyond ASCII.
class TextMaker {
 public:
  explicit TextMaker(std::mt19937_64& rng) : rng_(rng) {}

  std::string Make() {
    switch (Pick(10)) {
      case 0: return "";
      case 1: return std::string(Pick(40) + 1, ' ');
      case 2: return Number();
      case 3: return Number();
      case 4: return SectorCode();
      case 5: return SectorCode();
      case 6: return Word();
      case 7: return VeryLong();
      case 8: return NonAscii();
      default: return Odd();
    }
  }

 private:
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  template <std::size_t N>
  std::string OneOf(const char* const (&choices)[N]) { return choices[Pick(N)]; }

  std::string Digits(std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) s += static_cast<char>('0' + Pick(10));
    return s;
  }

  std::string Number() {
    switch (Pick(6)) {
      case 0: return std::to_string(std::uniform_int_distribution<long>(-5000, 200000)(rng_));
      case 1: {  // thousands separators
        std::string s = std::to_string(Pick(999) + 1);
        for (std::size_t groups = Pick(4) + 1; groups > 0; --groups) s += "," + Digits(3);
        return s;
      }
      case 2:  // exponents of every size and sign
        return Digits(Pick(3) + 1) + (Pick(2) ? "." + Digits(Pick(4) + 1) : "") + (Pick(2) ? "e" : "E") +
               OneOf({"", "+", "-"}) + std::to_string(Pick(320));
      case 3: return Digits(Pick(30) + 1);
      case 4: return OneOf({"1250", "1249", "1249.5", "10000", "1e4", "1.25E3", "-0", "0", "5000",
                            " 2000 ", "2,000", "1e308", "1e309", "-1e308", "0.0001", "1e-300"});
      default: return OneOf({"1,,000", ",1000", "1000,", "1.2.3", "--5", "+5", "5-", "1e", "e5",
                             ".", "0x10", "inf", "nan", "1 000", "１２３"});
    }
  }

  std::string SectorCode() {
    if (Pick(3) > 0) return OneOf({"A5", "B5", "C5", "D5", "E5", "A4", "B4", "C4"});
    std::string s;
    s += static_cast<char>('A' + Pick(7));
    s += static_cast<char>('0' + Pick(7));
    return Pick(4) == 0 ? " " + s : s;
  }

  std::string Word() { return OneOf({"Kirsa", "Admiral Vane", "None", "N/A", "Nothing", "a5", "c4"}); }

  std::string VeryLong() {
    std::string s;
    const std::size_t length = 1000 + Pick(5000);
    for (std::size_t i = 0; i < length; ++i) s += static_cast<char>(' ' + Pick(95));
    return s;
  }

  std::string NonAscii() {
    return OneOf({"Ærøskøbing", "日本語の名前", "🚀🚀", "e\xCC\x81", "Ωμέγα 1500", "١٢٥٠",
                  "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x9A\x80"});
  }

  // Control characters, line breaks and malformed UTF-8, which an entry must clean.
  std::string Odd() {
    return OneOf({"15\t00", "1500\n9999", "\r", "\xFF\xFE", "A\xC3", "\xE2\x82", "C4\x00x", "\x1B[2J"});
  }

  std::mt19937_64& rng_;
};

// Where an element takes its clicks: the centre of its box, on the display.
Point CentreOf(const Screen& screen, const Element& element) {
  const Rect& b = element.def->box;
  return Point{screen.origin.x + b.left + b.width / 2, screen.origin.y + b.top + b.height / 2};
}

class RandomPlayer {
 public:
  RandomPlayer(const ScreenCatalog& catalog, std::uint64_t seed)
      : catalog_(catalog), rng_(seed), text_(rng_) {
    StartProgram();
  }

  void Step(long step) {
    visible_ = screens_->VisibleScreens();
    const std::vector<const Screen*>& visible = visible_;
    ASSERT_FALSE(visible.empty()) << "no screen left to click at step " << step << "; last actions:"
                                  << RecentActions();
    for (const Screen* s : visible) seen_.insert(s->id().number);
    // A player mostly answers the pop-up in front, but any visible screen takes clicks.
    const Screen* screen = Pick(2) == 0 ? visible.back() : visible[Pick(visible.size())];
    if (Pick(3) == 0 && TypeInto(*screen, step)) return;
    if (!ClickSomething(*screen, step)) ClickSomething(*visible.back(), step);
    visible_.clear();  // stale once clicked
  }

  // Every numeric field of the command screen holds a number, a marker, or for
  // credits the text typed into the credits entry.
  void CheckFields(long step) {
    if (!screens_->IsCreated(Form5)) return;
    for (ElementRef field : {campaign::Credits, campaign::ResearchPoints, campaign::BlasterStrength,
                             campaign::TorpedoStrength, campaign::ShieldStrength}) {
      const std::string& value = screens_->Caption(field);
      if (value.empty() || value == campaign::kNotAvailable) continue;
      if (campaign::ParseNumberText(value)) continue;
      if (field.element == campaign::Credits.element && typed_credits_.contains(Hash(value))) continue;
      ADD_FAILURE() << "step " << step << ": Form5." << field.element << " holds \""
                    << value.substr(0, 80) << "\"; last actions:" << RecentActions();
      failed_ = true;
      return;
    }
  }

  bool Failed() const { return failed_; }
  int Restarts() const { return restarts_; }
  std::string ScreensSeen() const {
    std::string out;
    for (int number : seen_) out += " " + std::to_string(number);
    return out;
  }

 private:
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  static std::size_t Hash(const std::string& s) { return std::hash<std::string>{}(s); }
  static std::string Name(ElementRef ref) { return ScreenName(ref.screen) + "." + std::string(ref.element); }

  // The last few actions, for the failure message.
  void Record(std::string action) { recent_[recorded_++ % recent_.size()] = std::move(action); }
  std::string RecentActions() const {
    std::string out;
    const std::size_t n = std::min(recorded_, recent_.size());
    for (std::size_t i = recorded_ - n; i < recorded_; ++i) out += "\n  " + recent_[i % recent_.size()];
    return out;
  }

  void StartProgram() {
    screens_ = std::make_unique<ScreenManager>(catalog_);
    screens_->Show(Form1);
    typed_credits_.clear();
  }

  // The screen in front at a display point, as the screens stood when the step began.
  const Screen* TopScreenAt(Point at) const {
    for (auto it = visible_.rbegin(); it != visible_.rend(); ++it) {
      if ((*it)->Bounds().Contains(at)) return *it;
    }
    return nullptr;
  }

  // The elements of the screen that a player can reach, with no other screen in front.
  template <typename Keep>
  std::vector<const Element*> Reachable(const Screen& screen, Keep keep) const {
    std::vector<const Element*> found;
    for (const Element& e : screen.elements) {
      if (keep(e) && TopScreenAt(CentreOf(screen, e)) == &screen) found.push_back(&e);
    }
    return found;
  }

  // Mostly an element that answers a click, now and then any element at all.
  // False when nothing of the screen can be reached.
  bool ClickSomething(const Screen& screen, long step) {
    const bool any = Pick(7) == 0;
    std::vector<const Element*> candidates =
        Reachable(screen, [any](const Element& e) { return any || e.def->on_click != nullptr; });
    if (candidates.empty()) candidates = Reachable(screen, [](const Element&) { return true; });
    if (candidates.empty()) return false;
    const Element& target = *candidates[Pick(candidates.size())];
    if (LandsOn(CentreOf(screen, target), kEndingButtons) && Pick(100) != 0) return true;
    Click(screen, target, step);
    return true;
  }

  // Clicks the centre of an element as a player would. Starts a fresh program
  // when the click ended it, and returns false then.
  bool Click(const Screen& screen, const Element& target, long step) {
    const ElementRef ref{screen.id(), target.def->name};
    const bool on_exit_button = LandsOn(CentreOf(screen, target), {&frontend::form2::Picture2, 1});
    Record("click " + Name(ref));
    screens_->ClickElement(ref);
    if (!screens_->ProgramEnded()) return true;
    if (!on_exit_button) {
      ADD_FAILURE() << "step " << step << ": the program ended; last actions:" << RecentActions();
      failed_ = true;
    }
    ++restarts_;
    StartProgram();
    return false;
  }

  // Whether a click there lands on one of these buttons.
  bool LandsOn(Point at, std::span<const ElementRef> buttons) const {
    const Screen* top = TopScreenAt(at);
    if (top == nullptr) return false;
    for (ElementRef ref : buttons) {
      if (top->id() != ref.screen) continue;
      const Rect& b = top->Find(ref.element)->def->box;
      if (Rect{top->origin.x + b.left, top->origin.y + b.top, b.width, b.height}.Contains(at)) return true;
    }
    return false;
  }

  // Clicks a reachable text entry of the screen to focus it, mostly empties it
  // with the keys a player would use, then types. False when there is none.
  bool TypeInto(const Screen& screen, long step) {
    const std::vector<const Element*> entries =
        Reachable(screen, [](const Element& e) { return e.def->kind == ElementKind::TextBox; });
    if (entries.empty()) return false;
    const Element& chosen = *entries[Pick(entries.size())];
    const ElementRef entry{screen.id(), chosen.def->name};
    if (!Click(screen, chosen, step)) return true;
    if (Pick(4) != 0) {
      screens_->PressEditKey(EditKey::End);
      for (std::size_t n = screens_->Text(entry).size(); n > 0; --n) screens_->PressEditKey(EditKey::Backspace);
    }
    if (Pick(8) == 0) screens_->PressEditKey(Pick(2) ? EditKey::Home : EditKey::Left);
    const std::string typed = text_.Make();
    Record("type into " + Name(entry) + ": \"" + typed.substr(0, 40) + "\"");
    screens_->TypeText(typed);
    if (screens_->IsCreated(kCreditsEntry.screen)) typed_credits_.insert(Hash(screens_->Text(kCreditsEntry)));
    return true;
  }

  const ScreenCatalog& catalog_;
  std::mt19937_64 rng_;
  TextMaker text_;
  std::unique_ptr<ScreenManager> screens_;
  std::unordered_set<std::size_t> typed_credits_;
  bool failed_ = false;
  int restarts_ = 0;
  std::vector<const Screen*> visible_;  // back to front, for the step under way
  std::set<int> seen_;  // screens ever visible, to show how far play got
  std::array<std::string, 12> recent_;
  std::size_t recorded_ = 0;
};

void PlaySeed(std::uint64_t seed) {
  const long steps = StepsFromEnvironment();
  std::cout << "random play: ZERATHON_SEED=" << seed << ", " << steps << " steps" << std::endl;
  SCOPED_TRACE("ZERATHON_SEED=" + std::to_string(seed));

  TemporaryDataHome data_home;
  const ScreenCatalog catalog = BuildGameCatalog({.save_file = data_home.SaveFile()});
  RandomPlayer player(catalog, seed);
  for (long step = 0; step < steps && !player.Failed(); ++step) {
    ASSERT_NO_FATAL_FAILURE(player.Step(step));
    player.CheckFields(step);
  }
  std::cout << "random play: the program restarted " << player.Restarts() << " times; screens seen:"
            << player.ScreensSeen() << std::endl;
}

class RandomPlayTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlayTest, NothingButTheExitEndsTheGameAndNumbersStayNumbers) {
  if (SeedFromEnvironment().has_value()) GTEST_SKIP() << "ZERATHON_SEED plays the asked seed alone";
  PlaySeed(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomPlayTest, ::testing::ValuesIn(kFixedSeeds));

TEST(RandomPlayAskedSeed, NothingButTheExitEndsTheGameAndNumbersStayNumbers) {
  const std::optional<std::uint64_t> seed = SeedFromEnvironment();
  if (!seed.has_value()) GTEST_SKIP() << "set ZERATHON_SEED=N to replay seed N, or =random for a new one";
  PlaySeed(*seed);
}

}  // namespace
}  // namespace zerathon
