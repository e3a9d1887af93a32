#pragma once

#include "engine/display/node.hpp"

#include <map>
#include <variant>

namespace engine {

using Parameter = std::variant<int, std::string>;
using Parameters = std::map<std::string, Parameter>;

/// Before and after the fade, if there is one.
enum class Phase { will, did };

/// A screen or an overlay. Once it is removed none of its handlers runs again.
class Scene {
public:
    virtual ~Scene() = default;

    const std::string& name() const { return name_; }

protected:
    /// Runs once per load, before the first showing.
    virtual void create() {}
    virtual void show(Phase /*phase*/) {}
    virtual void hide(Phase /*phase*/) {}

    /// Not yet there in the constructor. What is bound to it ends when the scene is removed.
    Group& view() const { return *view_; }

    /// A parameter of the latest entry, if it was given with that type.
    template <class T>
    std::optional<T> parameter(const std::string& key) const
    {
        const auto found = parameters_.find(key);
        if (found == parameters_.end() || !std::holds_alternative<T>(found->second))
            return std::nullopt;
        return std::get<T>(found->second);
    }

private:
    friend class SceneManager;

    std::string name_;
    Group* view_ = nullptr;
    Parameters parameters_;
};

} // namespace engine
