#pragma once

#include <array>

#include "client/model/guild/GuildFlag.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Label;
}

namespace client {

// A view that shows the remembered flag choice, and draws it again once the picker has stored a new one.
class GuildFlagDelegate {
public:
  virtual void updateView() = 0;

protected:
  ~GuildFlagDelegate() = default;
};

// The flag picker: a colour, a border and an emblem, each stepped through with its two arrows. Its confirm
// remembers the flag, and for a member saves it on the guild at once.
class GuildFlagSettingsView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kPriority = -256;
  static constexpr bool kClosesOnTapBeside = false;

  GuildFlagSettingsView();

  void setDelegate(base::Weak<GuildFlagDelegate> delegate) { _delegate = std::move(delegate); }
  // The arrow of this tag, 1 to 6: odd steps back, even forward; colour, border, emblem in pairs.
  void stepHandler(int tag);
  void setFlagHandler();
  void closeHandler() { close(); }

  int flagNumber() const { return _flag; }

private:
  struct Part {
    std::vector<int> rows;
    int selected = 1;  // From 1.
    engine::Label* name = nullptr;
  };

  void redraw();

  std::array<Part, 3> _parts;
  int _flag = 0;
  engine::Node* _preview = nullptr;
  base::Weak<GuildFlagDelegate> _delegate;
};

}  // namespace client
