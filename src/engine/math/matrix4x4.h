// 4x4 float matrix for world poses and projections. Storage is column-major
// (m[column * 4 + row]), the layout GL uploads without a transpose. Points are
// column vectors: (A * B) * p applies B first.
#pragma once

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace bw::engine {

struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() {
    Matrix4x4 r;
    for (float& v : r.m) v = 0.0f;
    return r;
  }

  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  constexpr bool operator==(const Matrix4x4&) const = default;

  static constexpr Matrix4x4 Translate(Vector3 t) {
    Matrix4x4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
  }
  static constexpr Matrix4x4 Scale(Vector3 s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
  }
  static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  // Translation * rotation * scale: the pose of a node relative to its parent.
  static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r(0, 0) = (1.0f - 2.0f * (yy + zz)) * s.x;
    r(1, 0) = 2.0f * (xy + wz) * s.x;
    r(2, 0) = 2.0f * (xz - wy) * s.x;
    r(0, 1) = 2.0f * (xy - wz) * s.y;
    r(1, 1) = (1.0f - 2.0f * (xx + zz)) * s.y;
    r(2, 1) = 2.0f * (yz + wx) * s.y;
    r(0, 2) = 2.0f * (xz + wy) * s.z;
    r(1, 2) = 2.0f * (yz - wx) * s.z;
    r(2, 2) = (1.0f - 2.0f * (xx + yy)) * s.z;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
  }
  // View space to GL clip space for a left-handed view (x right, y up, z forward):
  // depth -1 at near, +1 at far. fovY in degrees.
  static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r = zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
  }
  // Same conventions as Perspective, for the box [left, right] x [bottom, top] x [zNear, zFar].
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
  }

  constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
    Matrix4x4 r = zero();
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) {
        float b = o(k, c);
        for (int row = 0; row < 4; ++row) r(row, c) += (*this)(row, k) * b;
      }
    return r;
  }

  // Affine transform of a point (the bottom row is taken as 0 0 0 1).
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // Projective transform of a point, divided by w (0 when w is 0).
  Vector3 MultiplyPoint(Vector3 p) const {
    Vector3 v = MultiplyPoint3x4(p);
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (w == 0.0f) return Vector3::zero();
    return v / w;
  }
  // A direction: rotation and scale only.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  constexpr Vector3 GetColumn3(int column) const {
    return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2]};
  }
  constexpr Vector3 GetPosition() const { return GetColumn3(3); }

  constexpr Matrix4x4 transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) r(row, c) = (*this)(c, row);
    return r;
  }

  float determinant() const {
    float c0 = Cofactor(0, 0), c1 = Cofactor(0, 1), c2 = Cofactor(0, 2), c3 = Cofactor(0, 3);
    return (*this)(0, 0) * c0 + (*this)(0, 1) * c1 + (*this)(0, 2) * c2 + (*this)(0, 3) * c3;
  }
  // The zero matrix when the matrix is singular (a node scaled to 0).
  Matrix4x4 inverse() const {
    Matrix4x4 adj;
    for (int row = 0; row < 4; ++row)
      for (int c = 0; c < 4; ++c) adj(c, row) = Cofactor(row, c);
    float det = (*this)(0, 0) * adj(0, 0) + (*this)(0, 1) * adj(1, 0) + (*this)(0, 2) * adj(2, 0) +
                (*this)(0, 3) * adj(3, 0);
    if (det == 0.0f || !std::isfinite(det)) return zero();
    float inv = 1.0f / det;
    for (float& v : adj.m) v *= inv;
    return adj;
  }

 private:
  // Signed minor of the element at (row, column).
  float Cofactor(int row, int column) const {
    float s[9];
    int n = 0;
    for (int r = 0; r < 4; ++r) {
      if (r == row) continue;
      for (int c = 0; c < 4; ++c)
        if (c != column) s[n++] = (*this)(r, c);
    }
    float minor = s[0] * (s[4] * s[8] - s[5] * s[7]) - s[1] * (s[3] * s[8] - s[5] * s[6]) +
                  s[2] * (s[3] * s[7] - s[4] * s[6]);
    return ((row + column) % 2 == 0) ? minor : -minor;
  }
};

}  // namespace bw::engine
