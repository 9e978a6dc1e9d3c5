/*
 * Builds the screen that names the file which broke the start-up, says why, and offers to go on
 * without it or to quit. The constructor lays out colour layers, labels and two buttons, while
 * reasonFor() finds the sentence for the fault and falls back on a built-in one. The restart
 * itself is left to the callback that the caller hands in.
 */
#include "client/app/DamagedFileNotice.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "client/framework/Localization.h"
#include "engine/draw/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

// The damaged file may be the text table itself, so this screen brings its own words and draws only with
// colours and the font.
constexpr char kTitle[] = "文件无法读取";
constexpr char kGoOn[] = "不用此文件，继续";
constexpr char kQuit[] = "退出游戏";
// Only for a package whose own text table cannot be read either.
constexpr char kDamaged[] = "此文件已损坏，无法使用。";

constexpr Color kInk{29, 20, 16};
constexpr Color kParchment{246, 233, 198};
constexpr Color kLacquer{196, 56, 42};
constexpr Color kWood{74, 44, 26};
constexpr Color kBrown{64, 27, 0};
constexpr Color kGold{224, 179, 84};
constexpr float kRim = 4;
constexpr float kMargin = 40;
constexpr float kTitleSize = 34;
constexpr float kTextSize = 22;
constexpr Size kButtonSize{240, 64};
constexpr float kButtonGap = 28;

Button& addButton(Node& parent, const char* caption, Color color, Vec2 position) {
  auto* button = parent.add<Button>();
  button->setSize(kButtonSize);
  button->setPosition(position);
  button->add<ColorLayer>(kGold, kButtonSize);
  // Laid on the gold after it and smaller by the rim on each side: 232 by 56 at (4, 4) leaves an
  // edge of 4 all round.
  button->add<ColorLayer>(color, Size(kButtonSize.width - 2 * kRim, kButtonSize.height - 2 * kRim))
      ->setPosition(kRim, kRim);
  button->setText(caption);
  button->caption().setFontSize(kTextSize);
  return *button;
}

const char* keyOf(base::FileError::Fault fault) {
  switch (fault) {
    case base::FileError::Fault::Unreadable: return "damaged_file_unreadable";
    case base::FileError::Fault::Incomplete: return "damaged_file_incomplete";
    // Leaves the switch for the return below, which also gives a value outside the enum a key.
    case base::FileError::Fault::Damaged: break;
  }
  return "damaged_file_damaged";
}

// What is wrong, in the game's language. The words come from the package's own text table: the data folder's
// table may be the damaged file, and the start-up may have broken before any table was read.
std::string reasonFor(base::FileError::Fault fault) {
  const auto* localization = base::Service<Localization>::find();
  // Uses find() because Instance() would throw if the start-up broke before Localization was made.
  // Having none, or one without a language yet, gives "zhcn".
  const std::string language =
      localization && !localization->language().empty() ? localization->language() : "zhcn";
  try {
    const auto table =
        nlohmann::json::parse(base::Files::Instance().readPackaged("localization/" + language));
    const auto text = table.find(keyOf(fault));
    // A table that is no JSON object also ends up here with end(), so it is logged and answered
    // with the built-in sentence.
    if (text != table.end() && text->is_string()) return text->get<std::string>();
    base::log::error("localization/{} has no text for {}", language, keyOf(fault));
  } catch (const std::exception& error) {
    // A table that is missing or cannot be parsed is only logged: an exception let through here
    // would cost the player the notice itself.
    base::log::error("{}", error.what());
  }
  return kDamaged;
}

}  // namespace

DamagedFileNotice::DamagedFileNotice(const std::filesystem::path& file, base::FileError::Fault fault,
                                     std::function<void()> goOn) {
  setName("DamagedFileNotice");
  const Size screen = screenSize();
  add<ColorLayer>(kInk, screen);
  // On a 640 by 960 screen the paper is 560 by 576 at (40, 192). The gold behind it is 576 by 592
  // at (32, 184) and so stands out by 8 on every side.
  const Size paper{screen.width - 2 * kMargin, screen.height * 0.6f};
  add<ColorLayer>(kGold, Size(paper.width + 4 * kRim, paper.height + 4 * kRim))
      ->setPosition(kMargin - 2 * kRim, (screen.height - paper.height) / 2 - 2 * kRim);
  auto* sheet = add<ColorLayer>(kParchment, paper);
  // Everything added to the sheet from here on is placed relative to it, not to the screen.
  sheet->setPosition(kMargin, (screen.height - paper.height) / 2);

  auto* title = sheet->add<Label>(kTitle, kTitleSize, kLacquer);
  title->setPosition(paper.width / 2, paper.height - kMargin * 1.5f);
  auto* body = sheet->add<Label>(file.string() + "\n\n" + reasonFor(fault), kTextSize, kBrown);
  body->setName("damagedFileReason");
  body->setBox({paper.width - 2 * kMargin, paper.height * 0.5f});
  body->setAlignment(Align::Left, VAlign::Top);
  body->setPosition(paper.width / 2, paper.height * 0.5f);

  // The lower button's centre, 40 + 32 = 72. The upper one stands a button and a gap higher, at 72
  // + 64 + 28 = 164.
  const float y = kMargin + kButtonSize.height / 2;
  Button& onward = addButton(*sheet, kGoOn, kWood, {paper.width / 2, y + kButtonSize.height + kButtonGap});
  onward.setName("goOnWithoutFile");
  // The callback is moved into the slot because the parameter ends with the constructor. With this
  // notice as owner, the slot is not called once the notice has gone.
  onward.tapped.connect(this, [goOn = std::move(goOn)](Button&) { goOn(); });
  Button& quit = addButton(*sheet, kQuit, kLacquer, {paper.width / 2, y});
  quit.setName("quitGame");
  quit.tapped.connect(this, [](Button&) { Director::Instance().quit(); });
}

}  // namespace client
