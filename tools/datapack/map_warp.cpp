/*
 * Fits a sum of Gaussian bumps, one centred on each source point, to the offsets between sources
 * and targets, then adds that sum to points passed in. The constructor solves one linear system
 * for x and one for y; applying the warp only reads the stored weights.
 */
#include "map_warp.h"

#include <cmath>
#include <cstdlib>

namespace {

// Solves a x = b by elimination with partial pivoting.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        // The largest remaining entry becomes the divisor, which limits rounding error; b must
        // swap along with a.
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const double f = a[row][col] / a[col][col];
            for (std::size_t k = col; k < n; ++k) a[row][k] -= f * a[col][k];
            b[row] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    // Runs from the last row up, because each unknown needs those after it.
    for (std::size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (std::size_t k = i + 1; k < n; ++k) sum -= a[i][k] * x[k];
        x[i] = sum / a[i][i];
    }
    return x;
}

} // namespace

Warp::Warp(std::vector<Pt> sources, const std::vector<Pt>& targets, double sigma)
    : sources_(std::move(sources)), sigma2_(sigma * sigma) {
    const std::size_t n = sources_.size();
    // The extra 0.02 on the diagonal keeps coinciding sources solvable and softens the fit: a lone
    // source 10 pixels from its target moves 10 / 1.02, about 9.8.
    std::vector<std::vector<double>> phi(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            phi[i][j] = Kernel(sources_[i], sources_[j]) + (i == j ? 0.02 : 0.0);
    std::vector<double> dx(n), dy(n);
    for (std::size_t i = 0; i < n; ++i)
        dx[i] = targets[i].x - sources_[i].x, dy[i] = targets[i].y - sources_[i].y;
    // Without sources the weights stay empty and the warp returns points unchanged.
    if (n) cx_ = Solve(phi, dx), cy_ = Solve(phi, dy);
}
Pt Warp::operator()(Pt p) const {
    Pt out = p;
    for (std::size_t j = 0; j < sources_.size(); ++j) {
        const double k = Kernel(p, sources_[j]);
        out.x += cx_[j] * k;
        out.y += cy_[j] * k;
    }
    return out;
}

double Warp::Kernel(Pt a, Pt b) const {
    const double r2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    return std::exp(-r2 / sigma2_);
}
