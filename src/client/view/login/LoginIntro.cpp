#include "client/view/login/LoginIntro.h"

#include "client/manager/ResManager.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

struct Light {
  const char* outlet;
  int particles;
};

constexpr int kEmbers = 6010010;
constexpr Light kLights[] = {
    {"node_light_caocao", 6010015}, {"node_light_guanyu", 6010016}, {"node_light_zhugeliang", 6010017}};

}  // namespace

LoginIntro::LoginIntro(base::Callback<void()> onEnd) {
  LayoutBinding binding(*this, "anim_loginCCB");
  binding.on("anim_end", std::move(onEnd));
  for (size_t i = 0; i < _lights.size(); ++i) binding.outlet(kLights[i].outlet, _lights[i]);
  addChild(Layouts::Instance().load("LoginIntro.ccbi", binding));
  for (Node* light : _lights) light->setVisible(false);
  _res(kEmbers).showIn(*this, {screenCenter().x, screenSize().height / 4});
}

void LoginIntro::showLights() {
  for (size_t i = 0; i < _lights.size(); ++i) {
    _lights[i]->setVisible(true);
    _res(kLights[i].particles).showIn(*_lights[i]);
  }
}

}  // namespace client
