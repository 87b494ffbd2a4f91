#pragma once
// The plane of a wall's points as an independent fit finds it: the points of a point file
// (id,east,north,height lines, # comments) but one, fitted with Eigen's solver.
#include <Eigen/Dense>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct WallFitS
{
    Eigen::Vector3d vecCentroid;
    Eigen::Vector3d vecNormal;

    double Distance(const Eigen::Vector3d& vecPoint) const { return vecNormal.dot(vecPoint - vecCentroid); }
    // Vertical: along the plumb line onto the plane.
    double HeightDifference(const Eigen::Vector3d& vecPoint) const { return Distance(vecPoint) / vecNormal.z(); }
};

// The normal points to the side of the given point.
inline WallFitS FitWall(const std::filesystem::path& oWall, const std::string& strLeftOut, const Eigen::Vector3d& vecFront)
{
    std::ifstream oFile(oWall);
    std::string strLine;
    std::vector<Eigen::Vector3d> vecPoints;
    while (std::getline(oFile, strLine))
    {
        double dE = 0.0, dN = 0.0, dH = 0.0;
        char szId[16] = {};
        if (!strLine.empty() && strLine[0] != '#' &&
            std::sscanf(strLine.c_str(), "%15[^,],%lf,%lf,%lf", szId, &dE, &dN, &dH) == 4 && strLeftOut != szId)
        {
            vecPoints.emplace_back(dE, dN, dH);
        }
    }
    Eigen::Matrix3Xd matPoints(3, static_cast<long>(vecPoints.size()));
    for (size_t n = 0; n < vecPoints.size(); ++n)
    {
        matPoints.col(static_cast<long>(n)) = vecPoints[n];
    }
    WallFitS oFit;
    oFit.vecCentroid = matPoints.rowwise().mean();
    const Eigen::Matrix3Xd matCentred = matPoints.colwise() - oFit.vecCentroid;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> oSolver(matCentred * matCentred.transpose());
    oFit.vecNormal = oSolver.eigenvectors().col(0);
    if (oFit.Distance(vecFront) < 0.0)
    {
        oFit.vecNormal = -oFit.vecNormal;
    }
    return oFit;
}
