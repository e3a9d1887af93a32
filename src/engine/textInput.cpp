/*
 * Keeps at most one field in editing, passes typed text and keys on to it, and opens and closes
 * the keyboard to match.
 */
#include "engine/textInput.hpp"

#include "engine/widgets/textField.hpp"

#include <utility>

namespace engine {

void TextInput::beginEditing(TextField& field)
{
    if (field_)
        field_->setEditing(false);
    field_ = field;
    field.setEditing(true);
    isOpen_ = true;
    keyboard_.setKeyboardOpen(true);
}

void TextInput::endEditing()
{
    if (field_)
        field_->setEditing(false);
    field_ = {};
    sweep();
}

void TextInput::type(const std::string& text) const
{
    if (field_)
        field_->insert(text);
}

void TextInput::press(device::EditKey key) const
{
    if (field_)
        field_->press(key);
}

void TextInput::sweep()
{
    // Clearing `isOpen_` in the same step lets repeated sweeps close the keyboard just once.
    if (!field_ && std::exchange(isOpen_, false))
        keyboard_.setKeyboardOpen(false);
}

} // namespace engine
