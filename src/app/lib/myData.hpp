#pragma once

#include "device/device.hpp"

namespace app {

/// The settings document, "data.json". A key is a path such as "zavu/draw/introDontShowAgain".
class MyData {
public:
    explicit MyData(device::Device& device);
    ~MyData();

    /// Reads the file, fills in what it lacks, applies the store rule and saves it.
    void load();
    void save();

    // A stored value of another kind is neither true nor false.
    bool isTrue(const std::string& key) const;
    bool isFalse(const std::string& key) const;
    void setFlag(const std::string& key, bool value);

    int counter(const std::string& key) const;
    void setCounter(const std::string& key, int value);
    void increment(const std::string& key);

    std::string store() const;

private:
    void read();
    void fillDefaults();

    device::Device& device_;
    std::unique_ptr<nlohmann::json> document_;
};

} // namespace app
