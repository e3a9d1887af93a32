#pragma once

#include "device/input.hpp"
#include "device/keyboard.hpp"
#include "engine/owner.hpp"

namespace engine {

class TextField;

/// Leads typing to the one text field that is being edited. The keyboard is open while there is one.
class TextInput {
public:
    explicit TextInput(device::Keyboard& keyboard) : keyboard_(keyboard) {}

    void beginEditing(TextField& field);
    void endEditing();

    void type(const std::string& text) const;
    void press(device::EditKey key) const;

    /// Closes the keyboard if its field has been removed.
    void sweep();

private:
    device::Keyboard& keyboard_;
    Handle<TextField> field_;
    bool isOpen_ = false;
};

} // namespace engine
