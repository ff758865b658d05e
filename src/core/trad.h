#pragma once
// tRad: one site's monthly climate record (months 1..12).
#include <array>
#include <cstdint>
#include <string>

#include "core/normais_mensais.h"

namespace quorvant {

class tRad {
 public:
  tRad() = default;
  // Copying goes through Copia, so the completeness verdict is evaluated afresh.
  tRad(const tRad& outro) { Copia(outro); }
  tRad& operator=(const tRad& outro) {  // Atribuição
    Copia(outro);
    return *this;
  }

  std::string nome;
  int16_t latitude = 0;   // hundredths of a degree, south negative
  int16_t longitude = 0;  // hundredths of a degree, west positive
  // The site's other monthly normals (dew point, wind, pressure, cloudiness, rain) and its
  // altitude and station code, for complete weather files. Not part of Completo().
  NormaisMensais normais;

  // kWh/m² per day
  float Rad(int mes) const { return rad_[idx(mes)]; }
  void Rad(int mes, float NewRad) { rad_[idx(mes)] = NewRad; }
  // °C
  float TMax(int mes) const { return tmax_[idx(mes)]; }
  void TMax(int mes, float NewTMax) { tmax_[idx(mes)] = NewTMax; }
  float TMed(int mes) const { return tmed_[idx(mes)]; }
  void TMed(int mes, float NewTMed) { tmed_[idx(mes)] = NewTMed; }
  float TMin(int mes) const { return tmin_[idx(mes)]; }
  void TMin(int mes, float NewTMin) { tmin_[idx(mes)] = NewTMin; }
  // whole percent
  int16_t URel(int mes) const { return urel_[idx(mes)]; }
  void URel(int mes, int16_t NewURel) { urel_[idx(mes)] = NewURel; }

  // True when all 60 monthly values are non-zero. Evaluated on the first read after
  // creation or after the last Copia, then served from the cache; the setters do
  // not clear the cache.
  bool Completo() const;

  void Copia(const tRad& NovoValor);

 private:
  static int idx(int mes) { return mes - 1; }
  void AvaliaCompleto() const;

  std::array<float, 12> rad_{}, tmax_{}, tmed_{}, tmin_{};
  std::array<int16_t, 12> urel_{};
  mutable int16_t estadoCompleto = 0;  // 0 not evaluated, 1 complete, 2 incomplete
};

}  // namespace quorvant
