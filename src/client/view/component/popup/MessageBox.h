#pragma once

#include <map>
#include <stdexcept>

#include "client/view/component/controls/LayerClick.h"
#include "client/view/component/popup/PopupBackKey.h"
#include "engine/draw/NineSlice.h"

namespace client {

// A dialog made of a frame layout and a content layout or node. Unlike a popup it is not modal: unless told
// otherwise, a touch beside it closes it and goes on to what lies below.
class MessageBox : public engine::Node, public ClosesByBackKey {
public:
  static constexpr int kDefaultPriority = -128;

  using Action = base::Callback<void(MessageBox&)>;
  // Without its action, the confirm button, the cancel button or a touch outside removes the dialog.
  struct Events {
    Action event_MB_OK;
    Action event_MB_CANCEL;
    // Giving true as the touch begins claims it.
    base::Callback<bool(MessageBox&, TouchPhase, engine::Vec2)> event_NOMB_OUTSIDE;
    base::Callback<void(MessageBox&, engine::Vec2)> event_NOMB_INSIDE;
    Action event_NOMB_ENTER;
    Action event_NOMB_LEAVE;
    // By the names that the content layout calls.
    std::map<std::string, Action> further;
  };

  // What is done to one named node before the dialog shows, and when it leaves. See MessageBoxHelp.h.
  struct Binder {
    std::function<void(MessageBox&, engine::Node& member)> init;
    std::function<void(MessageBox&, engine::Node& member)> clean;
  };
  using Members = std::map<std::string, Binder>;

  // A picture's or a layout's name, or a ready node.
  struct Piece {
    std::string file;
    engine::NodePtr node;
  };
  struct Design {
    Piece title;
    Piece content;
    // In place of the frame's confirm button.
    Piece buttons;
    Piece frame = {"TalentMessagebox.ccbi"};
    std::string boardPicture;
    std::optional<engine::Insets> boardInsets;
    std::optional<engine::Size> size;
    bool autoSize = true;  // The dialog takes the content's size.
    bool isTop = false;    // The content lies over the title bar,
    bool isBack = false;   // or behind the board.
    int priority = kDefaultPriority;
  };

  // Each shows its dialog in the parent, or among the scene's overlays.
  static MessageBox& showTalentUpgrade(Members members, Events events, engine::Node* parent = nullptr);
  static MessageBox& showTalentBankUpgrade(Members members, Events events, engine::Node* parent = nullptr);
  static MessageBox& showTalentBankFinishRightNow(Members members, Events events,
                                                  engine::Node* parent = nullptr);
  static MessageBox& showTalentFinishRightNow(Members members, Events events, engine::Node* parent = nullptr);
  static MessageBox& showCommonFastBuy(Members members, Events events, engine::Node* parent = nullptr);
  static MessageBox& showPannel1(engine::NodePtr content, Events events, int priority = kDefaultPriority,
                                 engine::Node* parent = nullptr);

  MessageBox(const Design& design, Events events);

  void initData(Members members, bool popsIn);
  // Centres it on the area, else on the parent, else on the screen.
  void show(engine::Node* parent = nullptr, std::optional<engine::Size> area = {});
  void close();
  // By its cancel button, or else as a touch beside it.
  bool closeByBackKey() override;

  // The confirm button reads "OK", or else "upgrade".
  void setIsOKButton(bool isOk);
  void setEnableOKButton(bool enabled);

  // The frame's or the content's node of that name. Throws when there is none of that class.
  template <class T = engine::Node>
  T& member(std::string_view name) const {
    if (T* node = find<T>(name)) return *node;
    throw std::invalid_argument("the dialog has no member \"" + std::string(name) +
                                "\" of the class asked for");
  }

protected:
  void onEnter() override;
  void onExit() override;
  void onResize() override;

private:
  engine::NodePtr build(const Piece& piece);
  void setContent(const Design& design);
  void setTitle(const Piece& title);
  void listen(int priority);
  void runOrRemove(const Action& action, std::string_view event);
  void forEachMember(std::function<void(MessageBox&, engine::Node&)> Binder::*step);

  Events _events;
  Members _dataConfig;
  engine::Node* _nodeRoot = nullptr;
  engine::TouchListener* _touchArea = nullptr;
  bool _enterAction = false;
  bool _hasLeft = false;
};

}  // namespace client
