#pragma once

namespace resources {

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    static constexpr double flatQ = 0.7071;

    explicit Filter(double frequency, double q = flatQ) { tune(frequency, q); }

    void tune(double frequency, double q);

    /// Takes the next sample. The band's gain at the filter's frequency is 1.
    Output next(double input)
    {
        const double high = (input - (damping_ + warp_) * first_ - second_) * scale_;
        const double band = warp_ * high + first_;
        const double low = warp_ * band + second_;
        first_ = warp_ * high + band;
        second_ = warp_ * band + low;
        return {low, band * damping_, high};
    }

private:
    double warp_ = 0, damping_ = 0, scale_ = 0;
    double first_ = 0, second_ = 0;
};

} // namespace resources
