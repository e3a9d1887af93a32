#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Something that timers, transitions, listeners and handles can be bound to. They end when it does.
class Owner {
public:
    Owner() = default;
    virtual ~Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool isAlive() const { return life_ != nullptr; }

protected:
    /// Ends all that is bound to this at once, though the object itself is freed later.
    void endLife() { life_.reset(); }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<const bool> life_ = std::make_shared<bool>();
};

/// A reference that may be kept across frames: it turns false when its object is removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), life_(static_cast<const Owner&>(object).life_) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// Removes the object, unless it is gone already.
    void remove() const
    {
        if (T* object = get())
            object->remove();
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<const bool> life_;
};

template <class... Arguments>
class Listeners {
public:
    void add(const Owner& owner, std::function<void(Arguments...)> listener)
    {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
        entries_.push_back({owner, std::move(listener)});
    }

    bool isEmpty() const
    {
        return std::ranges::all_of(entries_, [](const Entry& entry) { return !entry.owner; });
    }

    void notify(Arguments... arguments) const
    {
        for (const auto& entry : std::vector(entries_)) // A listener may add another.
            if (entry.owner)
                entry.listener(arguments...);
    }

private:
    struct Entry {
        Handle<const Owner> owner;
        std::function<void(Arguments...)> listener;
    };
    std::vector<Entry> entries_;
};

} // namespace engine
