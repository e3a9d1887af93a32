#pragma once

#include "job.hpp"

namespace resources {

/// A value that moves over the length of a sound: one number, or a list of evenly spaced ones.
class Curve {
public:
    Curve(const Json& values, std::size_t length)
        : values_(values.is_array() ? values.get<std::vector<double>>() : std::vector{values.get<double>()}),
          length_(static_cast<double>(length))
    {
        if (values_.empty())
            throw std::runtime_error("a curve has no values");
    }

    double at(std::size_t sample) const
    {
        const double position = static_cast<double>(sample * (values_.size() - 1)) / length_;
        const auto before = static_cast<std::size_t>(position);
        if (before + 1 >= values_.size())
            return values_.back();
        return values_[before] + (values_[before + 1] - values_[before]) * (position - before);
    }

private:
    std::vector<double> values_;
    double length_;
};

} // namespace resources
