#pragma once

#include <array>
#include <functional>
#include <string>

#include "client/framework/Localization.h"
#include "client/model/soul/SoulFigures.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/Mask.h"
#include "client/view/soul/CardSoulPage.h"
#include "engine/scene/Geometry.h"
#include "protocol/soul.pb.h"

namespace engine {
class Button;
class Label;
class LayoutBinding;
class Timelines;
}  // namespace engine

namespace client {

// A melting page of the card soul screen, of cards or of chips. The slots show the first `Slots` refined;
// beneath them stand what the melt costs and yields, auto-add and refine. A confirmed melt plays the page's
// timeline behind a mask, and the gains rise when it ends.
template <int Slots>
class CardSoulRefinePage : public CardSoulPage {
public:
  static constexpr int kSlots = Slots;

  struct HelpBubble {
    int row;
    ArrowDir arrow;
    engine::Vec2 offset;
  };
  // What tells the two pages apart, beyond what they draw in a slot.
  struct Kind {
    bool meltsChips = false;
    // The layout's label for the soul gained.
    const char* soulOutlet = "";
    const char* timeline = "";
    // Refine with none chosen, and the question before a melt.
    TextKey noneChosen;
    TextKey question;
    int helpBox = 0;
    // Over the second slot, the soul figure, auto-add and refine, in that order.
    std::array<HelpBubble, 4> helpBubbles{};
  };

  void onHelpHandler() override;
  bool coversScreen() const override { return true; }

  int64_t costFigure() const { return _cost; }
  int64_t soulFigure() const { return _soul; }
  int64_t coinFigure() const { return _coin; }

protected:
  // Fills a canvas of that size.
  CardSoulRefinePage(std::string name, engine::Size size, Kind kind);

  // Adds to the page's own outlets and handlers those of every melting page, and loads the layout.
  void loadLayout(engine::LayoutBinding& binding, const std::string& file);

  void onEnter() override;
  void onExit() override;

  virtual void patchAddCallback() = 0;
  virtual void addCardCallback() = 0;
  // How many are refined, and the figures of the melt that one request would send.
  virtual int refinedCount() const = 0;
  virtual SoulFigures figures() const = 0;
  // Draws the refined one shown in that slot, and gives its id.
  virtual int drawSlot(engine::Node& place, int slot) = 0;
  virtual void sendRefine() = 0;
  virtual void playRefineAnim();
  // What a melt would burn, named for the question before it; empty where the slots say it plainly.
  virtual std::string meltedNames() const { return {}; }

  // A removal may bring one that no slot showed into the first: drawn again, every one sent is seen.
  void showSlots();
  void emptySlot(int slot);
  void computeFigures();
  // After the one of that id has left the refined, which were `before` in number.
  void removed(int id, int before);
  // The slot's remove button, centred there.
  engine::Button& addRemoveButton(engine::Node& place, const std::string& name, engine::Vec2 at);
  // The timeline has burnt them all: the page empties and the gains rise.
  void endMelt();

  std::array<engine::Node*, Slots> _slots{}, _effects{};
  std::array<int, Slots> _shownIds{};
  engine::Node* _effectLayer = nullptr;
  engine::Button *_patchAdd = nullptr, *_refine = nullptr;
  engine::Label *_preGain = nullptr, *_preCost = nullptr, *_costLabel = nullptr, *_soulLabel = nullptr,
                *_coinLabel = nullptr;
  engine::Timelines* _timelines = nullptr;
  int64_t _cost = 0, _soul = 0, _coin = 0;
  int _sentCount = 0;

private:
  void xilianCallback();
  void onRefined(const proto::ReqJianghunResult& reply);

  Kind _kind;
  Mask::Handle _mask;
};

}  // namespace client
