#include "sites/matrizes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "core/conversao.h"
#include "core/leitura_limitada.h"
#include "core/trad.h"

namespace quorvant {

Status Matrizes::CarregaMatrizes(const std::filesystem::path& arquivo) {
  std::error_code ec;
  if (std::filesystem::is_directory(arquivo, ec)) {
    (void)InterpretaMatrizes({}, arquivo.string());
    return Falha("O arquivo de mapas " + arquivo.string() + " é uma pasta, não um arquivo. Os valores dos mapas ficam em 0.");
  }
  if (const ConteudoArquivo v = VerificaArquivoComum(arquivo); v.falha == FalhaLeituraArquivo::Especial) {
    (void)InterpretaMatrizes({}, arquivo.string());
    return Falha(v.mensagem + " Os valores dos mapas ficam em 0.");
  }
  std::ifstream entrada(arquivo, std::ios::binary);
  // The file's size is fixed: what lies past it is never read. The buffer is not
  // cleared first; only what was read is looked at.
  const auto bytes = std::make_unique_for_overwrite<char[]>(kBytesArquivo);
  std::size_t lidos = 0;
  if (entrada) {
    entrada.read(bytes.get(), static_cast<std::streamsize>(kBytesArquivo));
    lidos = static_cast<std::size_t>(entrada.gcount());
  }
  Status s = InterpretaMatrizes(std::string_view(bytes.get(), lidos), arquivo.string());
  if (!entrada.is_open())
    return Falha("Arquivo de mapas não encontrado: " + arquivo.string() + ". Os valores dos mapas ficam em 0.");
  return s;
}

Status Matrizes::InterpretaMatrizes(std::string_view bytes, const std::string& origem) {
  valoresLidos_ = std::min(bytes.size(), kBytesArquivo) / 2;  // a trailing odd byte is not a value
  // Each cell written once: the values read, then 0 for those the file lacks.
  celulas_.clear();
  celulas_.reserve(kValores);
  for (std::size_t i = 0; i < valoresLidos_; ++i) {
    auto baixo = static_cast<unsigned char>(bytes[2 * i]);
    auto alto = static_cast<unsigned char>(bytes[2 * i + 1]);
    celulas_.push_back(static_cast<int16_t>(static_cast<uint16_t>(baixo | (alto << 8))));
  }
  celulas_.resize(kValores, 0);
  PreencheLacunas();
  if (valoresLidos_ < kValores)
    return Falha("O arquivo de mapas " + origem + " está incompleto (" + std::to_string(valoresLidos_ * 2) + " de " +
                 std::to_string(kBytesArquivo) + " bytes). Os valores que faltam ficam em 0.");
  return Sucesso();
}

void Matrizes::PreencheLacunas() {
  if (celulas_.empty()) return;
  for (int q = 1; q <= kQuantidades; ++q)
    for (int m = 1; m <= kMeses; ++m)
      for (int lon = 2; lon <= 98; ++lon)
        for (int lat = 2; lat <= 99; ++lat) {
          int16_t& c = celulas_[Posicao(lat, lon, m, q)];
          if (c == 0) c = celulas_[Posicao(lat - 1, lon, m, q)];
          if (c == 0) c = celulas_[Posicao(lat + 1, lon, m, q)];
        }
}

Resultado<std::array<int, 12>> ValoresMatrizArquivo(const std::filesystem::path& arquivo, int quantidade,
                                                    float latitude, float longitude) {
  using R = Resultado<std::array<int, 12>>;
  const std::string nome = arquivo.string();
  std::error_code ec;
  if (std::filesystem::is_directory(arquivo, ec))
    return R::falha("O arquivo de mapas " + nome + " é uma pasta, não um arquivo. Os valores dos mapas ficam em 0.");
  if (const ConteudoArquivo v = VerificaArquivoComum(arquivo); v.falha == FalhaLeituraArquivo::Especial)
    return R::falha(v.mensagem + " Os valores dos mapas ficam em 0.");
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada.is_open())
    return R::falha("Arquivo de mapas não encontrado: " + nome + ". Os valores dos mapas ficam em 0.");
  entrada.seekg(0, std::ios::end);
  const auto tamanho = static_cast<std::size_t>(std::max<std::streamoff>(entrada.tellg(), 0));
  if (tamanho < Matrizes::kBytesArquivo)
    return R::falha("O arquivo de mapas " + nome + " está incompleto (" + std::to_string(std::min(tamanho, Matrizes::kBytesArquivo) / 2 * 2) +
                    " de " + std::to_string(Matrizes::kBytesArquivo) + " bytes). Os valores que faltam ficam em 0.");
  std::array<int, 12> valores{};
  if (quantidade < 1 || quantidade > Matrizes::kQuantidades) return R::ok(valores);
  const int iLon = IndiceGrade(longitude, 74.0, 35.0);
  const int iLat = IndiceGrade(latitude, 5.0, -33.0);
  if (iLon < 1 || iLat < 1) return R::ok(valores);
  for (int m = 1; m <= 12; ++m) {
    // The point's column: the 100 latitudes of its longitude, contiguous in the file.
    std::array<unsigned char, 2 * Matrizes::kLado> bytes;
    entrada.seekg(static_cast<std::streamoff>(2 * Matrizes::Posicao(1, iLon, m, quantidade)));
    entrada.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (entrada.gcount() != static_cast<std::streamsize>(bytes.size()))
      return R::falha("Erro ao ler o arquivo de mapas " + nome + ".");
    std::array<int16_t, Matrizes::kLado + 1> coluna{};  // 1-based
    for (int lat = 1; lat <= Matrizes::kLado; ++lat)
      coluna[lat] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * (lat - 1)] | (bytes[2 * (lat - 1) + 1] << 8)));
    // PreencheLacunas on this column alone: its fill looks only north and south.
    if (iLon >= 2 && iLon <= 98) {
      for (int lat = 2; lat <= 99; ++lat) {
        int16_t& c = coluna[lat];
        if (c == 0) c = coluna[lat - 1];
        if (c == 0) c = coluna[lat + 1];
      }
    }
    valores[m - 1] = coluna[iLat];
  }
  return R::ok(valores);
}

int IndiceGrade(double valor, double grau1, double grau100) {
  double reta = (valor - grau1) / (grau100 - grau1) * (100.0 - 1.0) + 1.0;
  if (std::isnan(reta)) return 0;
  if (reta >= 1000.0) return 100;  // far beyond the last row or column
  if (reta < 0.0) return 0;
  float linha = static_cast<float>(reta);
  if (linha >= 100.0f) return 100;
  if (linha < 0.5f) return 0;  // 0.5 itself rounds to 0
  return static_cast<int>(ArredondaPar(linha));
}

int Matrizes::ValorMatriz(int quantidade, int mes, float latitude, float longitude) const {
  if (quantidade < 1 || quantidade > kQuantidades || mes < 1 || mes > kMeses) return 0;
  int iLon = IndiceGrade(longitude, 74.0, 35.0);
  int iLat = IndiceGrade(latitude, 5.0, -33.0);
  if (iLon < 1 || iLat < 1) return 0;
  return Celula(iLat, iLon, mes, quantidade);
}

void ValoresMatrizPonto(const Matrizes& matrizes, float latitude, float longitude, tRad& destino) {
  for (int m = 1; m <= 12; ++m) {
    destino.Rad(m, static_cast<float>(matrizes.ValorMatriz(kGradeRadiacao, m, latitude, longitude) / 1000.0));
    destino.URel(m, static_cast<int16_t>(matrizes.ValorMatriz(kGradeUmidade, m, latitude, longitude)));
    destino.TMin(m, static_cast<float>(matrizes.ValorMatriz(kGradeTMin, m, latitude, longitude)));
    destino.TMed(m, static_cast<float>(matrizes.ValorMatriz(kGradeTMed, m, latitude, longitude)));
    destino.TMax(m, static_cast<float>(matrizes.ValorMatriz(kGradeTMax, m, latitude, longitude)));
  }
}

}  // namespace quorvant
