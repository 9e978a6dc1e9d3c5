/*
 * Adds the outlined form of addProperty() for labels and passes layout loading on to the shared
 * Layouts service.
 */
#include "client/helper/ccbHelper.h"

#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;

ccbRegisterPkg& ccbRegisterPkg::addProperty(const std::string& name, Label*& field, Color strokeColor,
                                            float strokeSize) {
  // The handler keeps a reference to the field, so the caller's pointer must still exist when the
  // label arrives.
  receive<Label>(name, [&field, strokeColor, strokeSize](Label& label) {
    field = &label;
    label.setOutline(strokeColor, strokeSize);
  });
  return *this;
}

std::shared_ptr<Layout> ccbHelper::load(const std::string& file, const ccbRegisterPkg& pkg) {
  return Layouts::Instance().load(file, pkg);
}

std::shared_ptr<Layout> ccbHelper::load(const std::string& file) { return Layouts::Instance().load(file); }

}  // namespace client
