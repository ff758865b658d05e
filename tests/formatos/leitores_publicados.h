#pragma once
// Small readers of the published layouts, written from the format documents and not
// from the program's writers, to read the written files back:
// - EPW: EnergyPlus "Auxiliary Programs", "Weather Converter Program", EPW data
//   dictionary: eight header records (LOCATION, DESIGN CONDITIONS, TYPICAL/EXTREME
//   PERIODS, GROUND TEMPERATURES, HOLIDAYS/DAYLIGHT SAVINGS, COMMENTS 1, COMMENTS 2,
//   DATA PERIODS) and data records of 35 fields.
// - SAM CSV (NSRDB layout): a line of metadata names, a line of their values, a line of
//   column names, then one line per time step; everything is found by name, as the
//   readers of that layout do (and metadata "Time Zone", "Local Time Zone" and
//   "Elevation" must read as whole numbers, "Latitude" and "Longitude" as reals).
// - The plain CSV: one header row, ISO 8601 start times with their offsets.
// Each reader records the first problem it meets in `erro`.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace leitores {

inline std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lines without their LF or CR LF; `crlf` tells whether every line ended in CR LF.
inline std::vector<std::string> Linhas(const std::string& t, bool* crlf = nullptr) {
  std::vector<std::string> linhas;
  bool todasCrlf = true;
  size_t i = 0;
  while (i < t.size()) {
    size_t fim = t.find('\n', i);
    if (fim == std::string::npos) {
      linhas.push_back(t.substr(i));
      todasCrlf = false;
      break;
    }
    std::string l = t.substr(i, fim - i);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    else todasCrlf = false;
    linhas.push_back(l);
    i = fim + 1;
  }
  if (crlf) *crlf = todasCrlf;
  return linhas;
}

inline std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> c;
  size_t i = 0;
  while (true) {
    size_t fim = linha.find(',', i);
    c.push_back(linha.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
    if (fim == std::string::npos) return c;
    i = fim + 1;
  }
}

// A whole text parsed as a real (strtod; leading/trailing blanks refused).
inline std::optional<double> Real(const std::string& s) {
  if (s.empty() || s.front() == ' ' || s.back() == ' ') return std::nullopt;
  char* fim = nullptr;
  const double v = std::strtod(s.c_str(), &fim);
  if (fim != s.c_str() + s.size()) return std::nullopt;
  return v;
}

inline std::optional<long> Inteiro(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* fim = nullptr;
  const long v = std::strtol(s.c_str(), &fim, 10);
  if (fim != s.c_str() + s.size()) return std::nullopt;
  return v;
}

// ---------------------------------------------------------------------------- EPW

struct RegistroEpw {
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0;
  std::string flags;
  std::vector<double> campos;  // fields 7..35 (index 0 = field 7, dry bulb)
  double Campo(int n) const { return campos[static_cast<size_t>(n - 7)]; }  // n: 1-based field number
};

struct Epw {
  // LOCATION: city, state/province/region, country, source, WMO, latitude (N+),
  // longitude (E+), time zone (hours from GMT), elevation (m).
  std::string cidade, estado, pais, fonte, wmo;
  double latitude = 0, longitude = 0, fuso = 0, elevacao = 0;
  std::vector<std::string> cabecalho;  // the eight header lines
  std::vector<RegistroEpw> registros;
  bool crlf = false;
  std::string erro;
};

inline Epw LeEpw(const std::string& texto) {
  Epw e;
  const auto linhas = Linhas(texto, &e.crlf);
  const char* chaves[8] = {"LOCATION,", "DESIGN CONDITIONS,", "TYPICAL/EXTREME PERIODS,", "GROUND TEMPERATURES,",
                           "HOLIDAYS/DAYLIGHT SAVINGS,", "COMMENTS 1,", "COMMENTS 2,", "DATA PERIODS,"};
  if (linhas.size() < 8) {
    e.erro = "menos de oito linhas";
    return e;
  }
  for (int i = 0; i < 8; ++i) {
    if (linhas[static_cast<size_t>(i)].rfind(chaves[i], 0) != 0) {
      e.erro = std::string("linha ") + std::to_string(i + 1) + " não começa com " + chaves[i];
      return e;
    }
    e.cabecalho.push_back(linhas[static_cast<size_t>(i)]);
  }
  const auto loc = Campos(linhas[0]);
  if (loc.size() != 10) {
    e.erro = "LOCATION não tem 10 campos";
    return e;
  }
  e.cidade = loc[1];
  e.estado = loc[2];
  e.pais = loc[3];
  e.fonte = loc[4];
  e.wmo = loc[5];
  const auto lat = Real(loc[6]), lon = Real(loc[7]), fuso = Real(loc[8]), elev = Real(loc[9]);
  if (!lat || !lon || !fuso || !elev) {
    e.erro = "LOCATION com número inválido";
    return e;
  }
  e.latitude = *lat;
  e.longitude = *lon;
  e.fuso = *fuso;
  e.elevacao = *elev;
  for (size_t i = 8; i < linhas.size(); ++i) {
    const auto c = Campos(linhas[i]);
    if (c.size() != 35) {
      e.erro = "linha " + std::to_string(i + 1) + " tem " + std::to_string(c.size()) + " campos";
      return e;
    }
    RegistroEpw r;
    const auto ano = Inteiro(c[0]), mes = Inteiro(c[1]), dia = Inteiro(c[2]), hora = Inteiro(c[3]), min = Inteiro(c[4]);
    if (!ano || !mes || !dia || !hora || !min) {
      e.erro = "linha " + std::to_string(i + 1) + ": data inválida";
      return e;
    }
    r.ano = static_cast<int>(*ano);
    r.mes = static_cast<int>(*mes);
    r.dia = static_cast<int>(*dia);
    r.hora = static_cast<int>(*hora);
    r.minuto = static_cast<int>(*min);
    r.flags = c[5];
    for (size_t k = 6; k < 35; ++k) {
      const auto v = Real(c[k]);
      if (!v) {
        e.erro = "linha " + std::to_string(i + 1) + " campo " + std::to_string(k + 1) + " não é número";
        return e;
      }
      r.campos.push_back(*v);
    }
    e.registros.push_back(std::move(r));
  }
  return e;
}

// Field numbers of the data dictionary.
enum CampoEpw {
  kBulboSeco = 7, kOrvalho = 8, kUmidade = 9, kPressao = 10, kEtrh = 11, kEtrn = 12, kInfravermelho = 13,
  kGhi = 14, kDni = 15, kDhi = 16, kVentoVelocidade = 22, kNeve = 31, kPrecipitacao = 35
};

// ------------------------------------------------------------------------ SAM CSV

struct Sam {
  std::map<std::string, std::string> metadados;
  std::vector<std::string> colunas;
  std::vector<std::map<std::string, double>> linhas;
  std::string erro;
};

inline Sam LeSam(const std::string& texto) {
  Sam s;
  const auto linhas = Linhas(texto);
  if (linhas.size() < 3) {
    s.erro = "menos de três linhas";
    return s;
  }
  const auto nomes = Campos(linhas[0]), valores = Campos(linhas[1]);
  if (nomes.size() != valores.size()) {
    s.erro = "metadados e valores com tamanhos diferentes";
    return s;
  }
  for (size_t i = 0; i < nomes.size(); ++i) s.metadados[nomes[i]] = valores[i];
  for (const char* inteiro : {"Time Zone", "Local Time Zone", "Elevation"})
    if (!Inteiro(s.metadados[inteiro])) s.erro = std::string(inteiro) + " não é inteiro";
  for (const char* real : {"Latitude", "Longitude"})
    if (!Real(s.metadados[real])) s.erro = std::string(real) + " não é real";
  if (!s.erro.empty()) return s;
  s.colunas = Campos(linhas[2]);
  for (size_t i = 3; i < linhas.size(); ++i) {
    const auto c = Campos(linhas[i]);
    if (c.size() != s.colunas.size()) {
      s.erro = "linha " + std::to_string(i + 1) + " com número de campos diferente do cabeçalho";
      return s;
    }
    std::map<std::string, double> l;
    for (size_t k = 0; k < c.size(); ++k) {
      const auto v = Real(c[k]);
      if (!v) {
        s.erro = "linha " + std::to_string(i + 1) + " campo " + s.colunas[k] + " não é número";
        return s;
      }
      l[s.colunas[k]] = *v;
    }
    s.linhas.push_back(std::move(l));
  }
  return s;
}

// ----------------------------------------------------------------------- plain CSV

struct LinhaCsv {
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, deslocamentoMin = 0;
  std::vector<double> valores;
};

struct Csv {
  std::vector<std::string> colunas;
  std::vector<LinhaCsv> linhas;
  std::string erro;
};

// "YYYY-MM-DDTHH:MM+HH:MM" or "...-HH:MM".
inline std::optional<LinhaCsv> InicioIso(const std::string& s) {
  if (s.size() != 22 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || (s[16] != '+' && s[16] != '-') ||
      s[19] != ':')
    return std::nullopt;
  auto n = [&](size_t p, size_t k) { return Inteiro(s.substr(p, k)); };
  const auto a = n(0, 4), m = n(5, 2), d = n(8, 2), h = n(11, 2), mi = n(14, 2), oh = n(17, 2), om = n(20, 2);
  if (!a || !m || !d || !h || !mi || !oh || !om) return std::nullopt;
  LinhaCsv l;
  l.ano = static_cast<int>(*a);
  l.mes = static_cast<int>(*m);
  l.dia = static_cast<int>(*d);
  l.hora = static_cast<int>(*h);
  l.minuto = static_cast<int>(*mi);
  l.deslocamentoMin = static_cast<int>((s[16] == '-' ? -1 : 1) * (*oh * 60 + *om));
  return l;
}

inline Csv LeCsv(const std::string& texto) {
  Csv c;
  const auto linhas = Linhas(texto);
  if (linhas.empty()) {
    c.erro = "vazio";
    return c;
  }
  c.colunas = Campos(linhas[0]);
  for (size_t i = 1; i < linhas.size(); ++i) {
    const auto f = Campos(linhas[i]);
    if (f.size() != c.colunas.size()) {
      c.erro = "linha " + std::to_string(i + 1) + " com número de campos diferente do cabeçalho";
      return c;
    }
    auto l = InicioIso(f[0]);
    if (!l) {
      c.erro = "linha " + std::to_string(i + 1) + ": início inválido " + f[0];
      return c;
    }
    for (size_t k = 1; k < f.size(); ++k) {
      const auto v = Real(f[k]);
      if (!v) {
        c.erro = "linha " + std::to_string(i + 1) + " campo " + c.colunas[k] + " não é número";
        return c;
      }
      l->valores.push_back(*v);
    }
    c.linhas.push_back(std::move(*l));
  }
  return c;
}

}  // namespace leitores
