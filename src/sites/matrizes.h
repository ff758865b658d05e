#pragma once
// The map grids: six quantities, thirteen monthly layers, 100 x 100 cells over Brazil,
// read from dados/matriz.dad.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultado.h"

namespace quorvant {

class tRad;

// Grid quantities.
inline constexpr int kGradeRadiacao = 1;       // global horizontal radiation, Wh/m² per day
inline constexpr int kGradeTMin = 3;           // whole °C
inline constexpr int kGradeTMed = 4;           // whole °C
inline constexpr int kGradeTMax = 5;           // whole °C
inline constexpr int kGradeUmidade = 6;        // whole percent

// Relative path of the grid file in the program folder.
inline constexpr const char* kArquivoMatrizes = "dados/matriz.dad";

class Matrizes {
 public:
  static constexpr int kQuantidades = 6;
  static constexpr int kMeses = 13;
  static constexpr int kLado = 100;
  static constexpr std::size_t kValores = std::size_t{kQuantidades} * kMeses * kLado * kLado;  // 780000
  static constexpr std::size_t kBytesArquivo = kValores * 2;                                 // 1560000

  // Grids with no data: every cell 0 (the cells take memory only once written or read).
  Matrizes() = default;

  // Cell (latitude index 1..100 from 5° N southwards, longitude index 1..100 from
  // 74° W eastwards, month 1..13, quantity 1..6); 0 means no data.
  int16_t Celula(int latitude, int longitude, int mes, int quantidade) const {
    return celulas_.empty() ? int16_t{0} : celulas_[Posicao(latitude, longitude, mes, quantidade)];
  }
  void Celula(int latitude, int longitude, int mes, int quantidade, int16_t valor) {
    if (celulas_.empty()) celulas_.assign(kValores, 0);
    celulas_[Posicao(latitude, longitude, mes, quantidade)] = valor;
  }

  // Clears every cell, reads the file (16-bit little-endian values, quantity outermost,
  // then month, longitude index, latitude index innermost) and fills the gaps. A
  // missing or short file leaves the cells it cannot supply at 0 and fails with a
  // message saying so; the grids are usable either way. Bytes past the 780000th
  // value are ignored.
  Status CarregaMatrizes(const std::filesystem::path& arquivo);

  // The same from the file's bytes (`origem` names the file in the messages).
  Status InterpretaMatrizes(std::string_view bytes, const std::string& origem);

  // Number of values the last CarregaMatrizes read from the file.
  std::size_t ValoresLidos() const { return valoresLidos_; }

  // Fills zero cells from their latitude neighbours: for longitude indices 2..98 and
  // latitude indices 2..99 (north to south), a zero cell takes the cell to its north,
  // or when that is 0 too, the cell to its south.
  void PreencheLacunas();

  // The cell at a point, in degrees (latitude south negative, longitude west
  // positive). The nearest grid indices are used (halves to even); points south or
  // east of the grid take its last row or column, points north or west of it, bad
  // quantities or months and non-finite input give 0.
  int ValorMatriz(int quantidade, int mes, float latitude, float longitude) const;

  // Raw cells in file order (empty while no cell was read or written: all 0).
  const std::vector<int16_t>& Celulas() const { return celulas_; }

  static std::size_t Posicao(int latitude, int longitude, int mes, int quantidade) {
    return ((static_cast<std::size_t>(quantidade - 1) * kMeses + static_cast<std::size_t>(mes - 1)) * kLado +
            static_cast<std::size_t>(longitude - 1)) * kLado +
           static_cast<std::size_t>(latitude - 1);
  }


 private:
  std::vector<int16_t> celulas_;
  std::size_t valoresLidos_ = 0;
};

// What ValorMatriz gives for `quantidade` at a point in months 1..12 once CarregaMatrizes
// read `arquivo`, reading only that point's twelve grid columns from the file (the gaps
// filled as PreencheLacunas does). Fails with CarregaMatrizes's message when the file is
// missing, not a regular file or incomplete.
Resultado<std::array<int, 12>> ValoresMatrizArquivo(const std::filesystem::path& arquivo, int quantidade,
                                                    float latitude, float longitude);

// Grid index of a coordinate: the line through (grau1, 1) and (grau100, 100) at the
// value, rounded to single precision and then to a whole number (halves to even);
// 100 at most; 0 when below 1 or not finite.
int IndiceGrade(double valor, double grau1, double grau100);

// The twelve monthly values of a point from the grids: Rad = radiation / 1000,
// URel = humidity, TMin, TMed, TMax as read. Name and position are not touched.
void ValoresMatrizPonto(const Matrizes& matrizes, float latitude, float longitude, tRad& destino);

}  // namespace quorvant
