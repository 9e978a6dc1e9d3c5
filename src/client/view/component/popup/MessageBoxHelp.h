#pragma once

#include "client/framework/TextValue.h"
#include "client/view/component/controls/RichMarkup.h"
#include "client/view/component/popup/MessageBox.h"

// Binders that fill a message box's members: `{{"lbl_pay", bindStringTTF(cost, colors::kRed)}}`.
namespace client::MessageBoxHelp {

// An absent text shows as a note that the data is missing.
MessageBox::Binder bindStringTTF(TextValue text, std::optional<engine::Color> color = {});
MessageBox::Binder bindImageSprite(std::string picture);
MessageBox::Binder bindTTF2RichText(std::optional<RichMarkup::Style> style = {},
                                    std::vector<RichMarkup::Argument> arguments = {});

}  // namespace client::MessageBoxHelp
