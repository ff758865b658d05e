#include "sites/contornos_estados.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/latin1.h"
#include "core/leitura_limitada.h"
#include "core/unidades.h"

namespace quorvant {

namespace {

constexpr double kKmPorGrau = 111.195;  // mean Earth radius 6371 km

std::vector<std::string_view> Linhas(std::string_view t) {
  std::vector<std::string_view> linhas;
  size_t i = 0;
  while (i < t.size()) {
    size_t fim = t.find_first_of("\r\n", i);
    if (fim == std::string_view::npos) fim = t.size();
    linhas.push_back(t.substr(i, fim - i));
    i = fim;
    if (i < t.size() && t[i] == '\r') ++i;
    if (i < t.size() && t[i] == '\n') ++i;
  }
  while (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
  return linhas;
}

std::vector<std::string_view> Campos(std::string_view linha) {
  std::vector<std::string_view> campos;
  size_t i = 0;
  while (true) {
    size_t fim = linha.find(',', i);
    campos.push_back(linha.substr(i, fim == std::string_view::npos ? std::string_view::npos : fim - i));
    if (fim == std::string_view::npos) break;
    i = fim + 1;
  }
  return campos;
}

std::optional<long> Inteiro(std::string_view s, long minimo, long maximo) {
  long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < minimo || v > maximo) return std::nullopt;
  return v;
}

Resultado<ContornosEstados> Erro(size_t linha, const std::string& oque) {
  return Resultado<ContornosEstados>::falha("Arquivo de contornos dos estados inválido, linha " +
                                            std::to_string(linha + 1) + ": " + oque);
}

// Distance in km from (lat, lon) to the segment a-b, on a plane scaled around the point.
double DistanciaSegmentoKm(double lat, double lon, double latA, double lonA, double latB, double lonB, double kx) {
  const double ax = (lonA - lon) * kx, ay = (latA - lat) * kKmPorGrau;
  const double bx = (lonB - lon) * kx, by = (latB - lat) * kKmPorGrau;
  const double dx = bx - ax, dy = by - ay;
  const double comprimento2 = dx * dx + dy * dy;
  double t = comprimento2 > 0 ? -(ax * dx + ay * dy) / comprimento2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(ax + t * dx, ay + t * dy);
}

}  // namespace

bool DentroDoContorno(const UnidadeFederativa& u, double lat, double lon) {
  bool dentro = false;
  for (const auto& a : u.aneis) {
    if (lat < a.latMin || lat > a.latMax || lon < a.lonMin || lon > a.lonMax) continue;
    const size_t n = a.latitude.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const double yi = a.latitude[i], yj = a.latitude[j];
      if ((yi > lat) != (yj > lat)) {
        const double x = a.longitude[i] + (lat - yi) / (yj - yi) * (a.longitude[j] - a.longitude[i]);
        if (lon < x) dentro = !dentro;
      }
    }
  }
  return dentro;
}

double DistanciaAoContornoKm(const UnidadeFederativa& u, double lat, double lon) {
  const double kx = kKmPorGrau * std::cos(lat * kGrausParaRadDuplo);
  double melhor = std::numeric_limits<double>::infinity();
  for (const auto& a : u.aneis) {
    // A whole ring farther than the best so far is skipped by its box.
    const double dLat = std::max({a.latMin - lat, lat - a.latMax, 0.0}) * kKmPorGrau;
    const double dLon = std::max({a.lonMin - lon, lon - a.lonMax, 0.0}) * kx;
    if (std::hypot(dLat, dLon) > melhor) continue;
    const size_t n = a.latitude.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
      melhor = std::min(melhor, DistanciaSegmentoKm(lat, lon, a.latitude[j], a.longitude[j], a.latitude[i],
                                                    a.longitude[i], kx));
  }
  return melhor;
}

Resultado<ContornosEstados> ContornosEstados::Carrega(const std::filesystem::path& arquivo) {
  // The shipped outlines take about 200 kB; a hundred times that is no outline file.
  const ConteudoArquivo c = LeArquivoLimitado(arquivo, 20 * 1000 * 1000, "o arquivo de contornos dos estados");
  if (c.falha == FalhaLeituraArquivo::Ausente)
    return Resultado<ContornosEstados>::falha("Arquivo de contornos dos estados ausente: " + arquivo.string());
  if (!c) return Resultado<ContornosEstados>::falha("Erro ao ler o arquivo de contornos dos estados: " + c.mensagem);
  return DoTexto(c.texto);
}

Resultado<ContornosEstados> ContornosEstados::DoTexto(std::string_view texto) {
  const bool utf8 = EhUtf8Valido(texto);
  const auto linhas = Linhas(texto);
  size_t l = 0;
  if (linhas.empty()) return Erro(0, "arquivo vazio");
  auto cab = Campos(linhas[0]);
  std::optional<long> numUnidades;
  if (cab.size() == 2 && cab[0] == "CONTORNOS") numUnidades = Inteiro(cab[1], 1, 100);
  if (!numUnidades) return Erro(0, "esperado \"CONTORNOS,<número de unidades>\"");
  ++l;

  ContornosEstados c;
  for (long k = 0; k < *numUnidades; ++k) {
    if (l >= linhas.size()) return Erro(l, "o arquivo termina antes da unidade " + std::to_string(k + 1));
    auto campos = Campos(linhas[l]);
    std::optional<long> numAneis;
    if (campos.size() == 3 && !campos[0].empty() && !campos[1].empty()) numAneis = Inteiro(campos[2], 1, 100000);
    if (!numAneis) return Erro(l, "esperado \"<sigla>,<nome>,<número de anéis>\"");
    UnidadeFederativa u;
    u.sigla = std::string(campos[0]);
    u.nome = utf8 ? std::string(campos[1]) : DeLatin1(campos[1]);
    ++l;
    for (long r = 0; r < *numAneis; ++r) {
      if (l >= linhas.size()) return Erro(l, "o arquivo termina antes do anel " + std::to_string(r + 1) + " de " + u.sigla);
      const auto numPontos = Inteiro(linhas[l], 3, 10000000);
      if (!numPontos) return Erro(l, "esperado o número de pontos do anel (3 ou mais)");
      if (static_cast<size_t>(*numPontos) > linhas.size() - l - 1)
        return Erro(l, "o anel anuncia mais pontos do que o arquivo contém");
      ++l;
      UnidadeFederativa::Anel a;
      a.latitude.reserve(static_cast<size_t>(*numPontos));
      a.longitude.reserve(static_cast<size_t>(*numPontos));
      for (long p = 0; p < *numPontos; ++p, ++l) {
        auto xy = Campos(linhas[l]);
        std::optional<long> lat, lon;
        if (xy.size() == 2) {
          lat = Inteiro(xy[0], -90000, 90000);
          lon = Inteiro(xy[1], -180000, 180000);
        }
        if (!lat || !lon) return Erro(l, "esperado \"<latitude>,<longitude>\" em milésimos de grau");
        a.latitude.push_back(*lat / 1000.0);
        a.longitude.push_back(*lon / 1000.0);
      }
      const auto [latMin, latMax] = std::minmax_element(a.latitude.begin(), a.latitude.end());
      const auto [lonMin, lonMax] = std::minmax_element(a.longitude.begin(), a.longitude.end());
      a.latMin = *latMin;
      a.latMax = *latMax;
      a.lonMin = *lonMin;
      a.lonMax = *lonMax;
      u.aneis.push_back(std::move(a));
    }
    c.unidades_.push_back(std::move(u));
  }
  if (l != linhas.size()) return Erro(l, "texto após a última unidade");
  return Resultado<ContornosEstados>::ok(std::move(c));
}

std::optional<LocalizacaoEstado> ContornosEstados::Localiza(double latitude, double longitude) const {
  if (!std::isfinite(latitude) || !std::isfinite(longitude)) return std::nullopt;
  for (const auto& u : unidades_)
    if (DentroDoContorno(u, latitude, longitude)) return LocalizacaoEstado{&u, true, 0.0};
  LocalizacaoEstado maisPerto;
  maisPerto.distanciaKm = std::numeric_limits<double>::infinity();
  for (const auto& u : unidades_) {
    const double d = DistanciaAoContornoKm(u, latitude, longitude);
    if (d < maisPerto.distanciaKm) maisPerto = LocalizacaoEstado{&u, false, d};
  }
  if (maisPerto.unidade == nullptr || maisPerto.distanciaKm > kToleranciaContornoKm) return std::nullopt;
  return maisPerto;
}

Resultado<ContornosEstados> CarregaContornos(const PastaPrograma& pasta, const std::filesystem::path& pastaExecutaveis) {
  if (!pasta.Existe(kArquivoContornos)) {
    if (const auto entregue = PastaPrograma::PastaEntregue(pastaExecutaveis)) {
      const PastaPrograma origem(*entregue);
      if (origem.Existe(kArquivoContornos)) return ContornosEstados::Carrega(origem.Caminho(kArquivoContornos));
    }
  }
  return ContornosEstados::Carrega(pasta.Caminho(kArquivoContornos));
}

const UnidadeFederativa* ContornosEstados::Unidade(std::string_view sigla) const {
  for (const auto& u : unidades_)
    if (u.sigla == sigla) return &u;
  return nullptr;
}

}  // namespace quorvant
