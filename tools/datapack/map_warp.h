// A smooth displacement of the map that carries each source point onto its
// target and fades out within a few sigma (Gaussian radial functions).
#pragma once

#include "map_raster.h"

#include <vector>

class Warp {
  public:
    Warp(std::vector<Pt> sources, const std::vector<Pt>& targets, double sigma);
    Pt operator()(Pt p) const;

  private:
    double Kernel(Pt a, Pt b) const;
    std::vector<Pt> sources_;
    double sigma2_;
    std::vector<double> cx_, cy_;
};
