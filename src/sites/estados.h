#pragma once
// The 26 state regions of the country map, read from dados/estados.dat.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultado.h"

namespace quorvant {

// One state: its marker on the country map, the geographic extent of its picture and
// the picture's box. Positions are hundredths of a degree (latitude south negative,
// longitude west positive) unless stated.
struct InfEstados {
  std::string nome;        // state name (UTF-8)
  int16_t latitude = 0;    // marker's vertical position on the country map, map units from the top (500 - file value)
  int16_t longitude = 0;   // marker's horizontal position as a longitude; the marker's x is 7398 - longitude
  int16_t LimNorte = 0;    // latitude of the picture's top edge
  int16_t LimSul = 0;      // latitude of its bottom edge
  int16_t LimLeste = 0;    // longitude of its right edge
  int16_t LimOeste = 0;    // longitude of its left edge
  std::string filename;    // picture file in the folder Figuras (UTF-8)
  int16_t height = 0;      // picture box, twips
  int16_t left = 0;
  int16_t top = 0;
  int16_t width = 0;
  int16_t Aconst = 0;      // Angström a, hundredths (not used in computations)
  int16_t Bconst = 0;      // Angström b, hundredths (not used in computations)
  int16_t Cidades = 0;     // stations loaded while the state was open; 0 draws no station markers
};

// The regions and the one shown. Owned by the main window.
class Estados {
 public:
  static constexpr int kNumEstados = 26;

  // State k, 1..26.
  InfEstados& operator()(int k) { return lista_[static_cast<std::size_t>(k - 1)]; }
  const InfEstados& operator()(int k) const { return lista_[static_cast<std::size_t>(k - 1)]; }

  // Index of the state shown, 0 while the country map is shown.
  int16_t EstadoAtual = 0;

  // The open state, or nullptr on the country map.
  InfEstados* Aberto() { return EstadoAtual >= 1 && EstadoAtual <= kNumEstados ? &(*this)(EstadoAtual) : nullptr; }

 private:
  std::array<InfEstados, kNumEstados> lista_{};
};

// Relative path of the region file in the program folder.
inline constexpr std::string_view kArquivoEstados = "dados/estados.dat";

// Reads 26 records of 14 fields: nome, marker value v (latitude = 500 - v), longitude,
// LimNorte, LimSul, LimLeste, LimOeste, filename, height, left, top, width, Aconst,
// Bconst. Fields end at a comma or a line end (CR LF, LF or CR; blank lines are
// skipped); a field may be enclosed in double quotes. Numbers are whole (a fraction is
// rounded half to even) and must fit 16 bits. Text is Latin-1, or UTF-8 when the whole
// file is valid UTF-8. Anything after the 26th record is not read. A missing file, a
// folder, a file far larger than 26 records, fewer fields than needed, a bad number,
// a picture whose extent is empty (LimNorte <= LimSul or LimOeste <= LimLeste) or
// whose size is not positive fails with a message naming the record.
Resultado<Estados> CarregaEstados(const std::filesystem::path& arquivo);

// The same, from the file's contents.
Resultado<Estados> InterpretaEstados(std::string_view conteudo);

}  // namespace quorvant
