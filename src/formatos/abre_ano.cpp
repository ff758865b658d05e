#include "formatos/abre_ano.h"

#include "core/leitura_limitada.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <vector>

#include "core/conversao.h"
#include "core/leitura_limitada.h"
#include "core/texto_decimal.h"
#include "core/unidades.h"
#include "formatos/hora_local.h"
#include "formatos/leitores_anos.h"
#include "formatos/leitura_texto.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/reorienta_ano_climatico.h"
#include "solar/geometria.h"

namespace quorvant {

namespace {

namespace fs = std::filesystem;

// Enough of a file to recognise it: its first lines.
constexpr size_t kInicioReconhecimento = 64u << 10;

std::string Minusculas(std::string_view s) {
  std::string m(leitura::Apara(s));
  for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return m;
}

// The lower-case names of a line's CSV fields (nothing when the line does not split).
std::vector<std::string> Nomes(std::string_view linha) {
  std::vector<std::string> nomes;
  if (auto campos = leitura::CamposCsv(linha))
    for (const auto& c : *campos) nomes.push_back(Minusculas(c));
  return nomes;
}

bool Contem(const std::vector<std::string>& nomes, std::string_view nome) {
  return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

std::string NomeArquivo(const fs::path& arquivo) { return arquivo.filename().string(); }

size_t LimiteDoFormato(FormatoArquivoClima formato) {
  return formato == FormatoArquivoClima::CsvQuorvant ? kTamanhoMaximoCsvQuorvant : kTamanhoMaximoAnoMedido;
}

// The first kInicioReconhecimento bytes of a regular file (all of a smaller one).
Resultado<std::string> InicioDoArquivo(const fs::path& arquivo) {
  using R = Resultado<std::string>;
  std::error_code ec;
  const auto estado = fs::status(arquivo, ec);
  if (ec || !fs::exists(estado)) return R::falha("Arquivo não encontrado: " + arquivo.string());
  if (!fs::is_regular_file(estado)) return R::falha("Não é um arquivo comum: " + arquivo.string());
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) return R::falha("Não foi possível abrir o arquivo " + arquivo.string());
  std::string inicio(kInicioReconhecimento, '\0');
  in.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
  inicio.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return R::ok(std::move(inicio));
}

// Degrees with at most two decimals, as the program's headers write positions.
std::string GrausCabecalho(double graus) { return DecimalSemZeros(graus, 2, '.', true); }

}  // namespace

const char* NomeFormatoArquivo(FormatoArquivoClima formato) {
  switch (formato) {
    case FormatoArquivoClima::AnoClimatico: return "ano climático";
    case FormatoArquivoClima::Epw: return "EPW";
    case FormatoArquivoClima::SamCsv: return "SAM CSV";
    case FormatoArquivoClima::Tmy3: return "TMY3";
    case FormatoArquivoClima::CsvQuorvant: return "CSV";
    case FormatoArquivoClima::Inmet: return "INMET";
  }
  return "";
}

FormatoArquivoClima ReconheceFormato(std::string_view inicio) {
  leitura::LinhasTexto linhas(inicio);
  const auto l1 = linhas.Proxima();
  const auto l2 = linhas.Proxima();
  const auto l3 = linhas.Proxima();
  if (!l1) return FormatoArquivoClima::AnoClimatico;
  if (l1->substr(0, 9) == "LOCATION,") return FormatoArquivoClima::Epw;
  if (l1->substr(0, 7) == "inicio,") return FormatoArquivoClima::CsvQuorvant;
  if (l2 && l2->substr(0, 31) == "Date (MM/DD/YYYY),Time (HH:MM),") return FormatoArquivoClima::Tmy3;
  if (l1->substr(0, 9) == "Num_anos=") return FormatoArquivoClima::AnoClimatico;
  {
    // A station file of INMET: metadata lines, then its line of columns.
    leitura::LinhasTexto estacao(inicio);
    for (int i = 0; i < 12; ++i) {
      const auto l = estacao.Proxima();
      if (!l) break;
      const std::string m = Minusculas(l->substr(0, 40));
      if (m.rfind("data (yyyy-mm-dd);hora (utc)", 0) == 0 || m.rfind("data;hora utc", 0) == 0)
        return FormatoArquivoClima::Inmet;
    }
  }
  const auto meta = Nomes(*l1);
  if (l3 && Contem(meta, "latitude") && Contem(meta, "longitude")) {
    const auto colunas = Nomes(*l3);
    if (Contem(colunas, "year") && Contem(colunas, "month") && Contem(colunas, "day") && Contem(colunas, "hour"))
      return FormatoArquivoClima::SamCsv;
  }
  return FormatoArquivoClima::AnoClimatico;
}

namespace {

constexpr const char* kFormatosSuportados =
    "Abrem-se o ano climático deste programa (.met, .dat) e os anos medidos em EPW, SAM CSV, TMY3 e no CSV deste "
    "programa (reconhecidos pelo conteúdo).";

// Whether a file begins as the program's own writer begins it (the year count's key).
bool PareceAnoClimatico(const fs::path& arquivo) {
  const auto inicio = InicioDoArquivo(arquivo);
  return inicio && inicio->rfind("Num_anos=", 0) == 0;
}

}  // namespace

FormatoArquivoClima ReconheceFormatoDoArquivo(const fs::path& arquivo) {
  const auto inicio = InicioDoArquivo(arquivo);
  return inicio ? ReconheceFormato(*inicio) : FormatoArquivoClima::AnoClimatico;
}

Resultado<AnoMedido> LeAnoMedido(const fs::path& arquivo) {
  using R = Resultado<AnoMedido>;
  const auto inicio = InicioDoArquivo(arquivo);
  if (!inicio) return R::falha(inicio.erro());
  const FormatoArquivoClima formato = ReconheceFormato(*inicio);
  if (formato == FormatoArquivoClima::AnoClimatico)
    return R::falha("O arquivo " + NomeArquivo(arquivo) +
                    " não é um ano medido em EPW, SAM CSV, TMY3, CSV ou INMET: o conteúdo não corresponde a nenhum desses formatos.");
  const ConteudoArquivo lido = LeArquivoLimitado(arquivo, LimiteDoFormato(formato), "um ano medido");
  if (!lido) return R::falha(lido.mensagem);
  auto ano = [&] {
    switch (formato) {
      case FormatoArquivoClima::Epw: return LeEpw(lido.texto);
      case FormatoArquivoClima::SamCsv: return LeSamCsv(lido.texto);
      case FormatoArquivoClima::Tmy3: return LeTmy3(lido.texto);
      case FormatoArquivoClima::CsvQuorvant: return LeCsvQuorvant(lido.texto);
      case FormatoArquivoClima::Inmet: return LeInmet(lido.texto);
      case FormatoArquivoClima::AnoClimatico: break;
    }
    return R::falha("");  // refused above
  }();
  if (!ano)
    return R::falha("Erro no arquivo " + NomeArquivo(arquivo) + " (" + NomeFormatoArquivo(formato) + "): " + ano.erro());
  if (ano->nome.empty()) ano->nome = arquivo.stem().string();
  // A downloaded file could otherwise send commands to the terminal that prints the name.
  if (TemCaractereDeControle(ano->nome))
    return R::falha("Erro no arquivo " + NomeArquivo(arquivo) + " (" + NomeFormatoArquivo(formato) +
                    "): " + MensagemCaractereDeControle("o nome do local", ano->nome));
  return ano;
}

// The share of the year's irradiation that may fall in hours without sun, or above the
// extraterrestrial irradiation of its hour (beyond a margin for the measurement), before
// the clock is taken not to match the position or the zone. A year on its right clock
// keeps about one percent at dawn and dusk; a longitude with the wrong sign moves
// several hours of energy a day.
constexpr double kParteMaximaSemSol = 0.05;
constexpr double kParteMaximaAcimaExtraterrestre = 0.05;
constexpr double kFolgaExtraterrestre = 1.1;
constexpr double kFolgaExtraterrestreWh = 20.0;

Resultado<AnoAberto> AnoDoMedido(const AnoMedido& medido, const OpcoesAbertura& opcoes) {
  using R = Resultado<AnoAberto>;
  const auto latitude = medido.latitude ? medido.latitude : opcoes.latitude;
  const auto longitude = medido.longitude ? medido.longitude : opcoes.longitude;
  if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
    return R::falha(std::string("O arquivo ") + NomeFormatoArquivo(medido.formato) +
                    " não traz a latitude e a longitude do local, que são necessárias para passar as horas legais "
                    "a horas solares e calcular a radiação sobre a superfície.");
  if (!medido.fuso) return R::falha("O arquivo não traz o fuso horário das suas horas.");
  if (opcoes.ano < 1 || opcoes.ano > medido.anos)
    return R::falha("O arquivo tem " + std::to_string(medido.anos) + (medido.anos == 1 ? " ano" : " anos") +
                    "; o ano pedido deve estar entre 1 e " + std::to_string(medido.anos) + ".");
  if (medido.Horas() != static_cast<size_t>(medido.anos) * kHorasPorAno)
    return R::falha("O ano medido não tem 8760 horas por ano.");

  AnoAberto aberto;
  aberto.formato = medido.formato;
  aberto.pais = medido.pais;
  CabecalhoAno& cabecalho = aberto.dados.cabecalho;
  cabecalho.nome = medido.nome + " (medido)";
  // The position with the header's two decimals, so that a later re-orientation of the
  // year, which reads it back from the file, sees the same latitude.
  const double lat = LeNumeroInicial(GrausCabecalho(*latitude));
  const double lon = LeNumeroInicial(GrausCabecalho(*longitude));
  cabecalho.latitudeGraus = lat;
  cabecalho.longitudeGraus = lon;
  cabecalho.fusoHoras = medido.fuso;
  cabecalho.origem.tipo = OrigemAno::Tipo::Medido;

  const size_t inicio = static_cast<size_t>(opcoes.ano - 1) * kHorasPorAno;
  auto ano = [&](const std::vector<double>& v) {
    return std::vector<double>(v.begin() + static_cast<std::ptrdiff_t>(inicio),
                               v.begin() + static_cast<std::ptrdiff_t>(inicio + kHorasPorAno));
  };
  const auto deslocamento = DeslocamentosPorDia(kDiasPorAno, lon, *medido.fuso);
  const auto glo = HoraLocalParaSolar(ano(medido.glo), deslocamento);
  const auto dif = HoraLocalParaSolar(ano(medido.dif), deslocamento);
  const auto temperatura = HoraLocalParaSolar(ano(medido.temperatura), deslocamento);

  DadosAnoClimatico& d = aberto.dados;
  const float phi = static_cast<float>(lat * kGrausParaRad);
  // How well the irradiation fits the sun of the clock: a position or a zone that does
  // not match the clock puts the day's energy into hours without sun, or piles it above
  // what reaches the top of the atmosphere.
  double energiaTotal = 0, energiaSemSol = 0, energiaAcima = 0;
  int r = 0;
  for (int mes = 1; mes <= 12; ++mes) {
    for (int dia = 1; dia <= DiasNoMes(mes); ++dia) {
      const int16_t n = DiaDoAno(dia, mes);
      const double delta = Declinacao(AnguloDiario(n));
      const double meioDia = AnguloPorDoSol(delta, phi) / (15.0 * kGrausParaRad);  // half the day, hours
      const double nascer = 12.0 - meioDia, por = 12.0 + meioDia;
      const int primeira = r;
      double global[24], difusa[24];
      SolNaHora sol[24];
      for (int h = 0; h < 24; ++h) {
        const size_t i = static_cast<size_t>(primeira + h);
        sol[h] = SolNaHoraLocal(n, h, 0.0, lat);  // the solar hour [h, h+1)
        // The zenith at the middle of the hour's sunlit part (the middle of the hour when
        // the sun is up all of it).
        const double t1 = std::max<double>(h, nascer), t2 = std::min<double>(h + 1, por);
        if (t2 > t1 && sol[h].etrh > 0)
          sol[h].cosZenitalMeio = CosZenital(delta, phi, AnguloHorario(static_cast<float>((t1 + t2) / 2)));
        global[h] = std::max(glo[i], 0.0);
        difusa[h] = std::clamp(dif[i], 0.0, global[h]);
        energiaTotal += global[h];
        if (sol[h].etrh > 0) {
          energiaAcima += std::max(0.0, global[h] - (sol[h].etrh * kFolgaExtraterrestre + kFolgaExtraterrestreWh));
        } else {
          energiaSemSol += global[h];
        }
      }
      // Energy the overlap spread into an hour without sun goes to the day's first or last
      // hour with sun, so that every hour with irradiation has the sun above the horizon.
      int comSol[2] = {-1, -1};
      for (int h = 0; h < 24; ++h)
        if (sol[h].etrh > 0) {
          if (comSol[0] < 0) comSol[0] = h;
          comSol[1] = h;
        }
      for (int h = 0; h < 24; ++h) {
        if (sol[h].etrh > 0 || global[h] == 0) continue;
        const int destino = h < 12 ? comSol[0] : comSol[1];
        if (destino >= 0) {
          global[destino] += global[h];
          difusa[destino] += difusa[h];
        }
        global[h] = difusa[h] = 0;
      }
      // The overlap also leaves sunrise and sunset hours with more than reaches the top of
      // the atmosphere in their short sunlit part. Such an excess walks toward noon, hour by
      // hour, each hour keeping at most its extraterrestrial irradiation, so the day keeps
      // its energy and no hour holds an impossible value; what the noon hours cannot take
      // stays there (the check above refuses a file where that is much).
      auto passa = [&](int de, int para) {
        const double excesso = global[de] - sol[de].etrh;
        if (excesso <= 0 || global[de] <= 0) return;
        const double parte = excesso / global[de];
        global[para] += excesso;
        difusa[para] += difusa[de] * parte;
        global[de] -= excesso;
        difusa[de] -= difusa[de] * parte;
      };
      if (comSol[0] >= 0) {
        for (int h = comSol[0]; h < 11; ++h) passa(h, h + 1);
        for (int h = comSol[1]; h > 12; --h) passa(h, h - 1);
      }
      for (int h = 0; h < 24; ++h, ++r) {
        const size_t i = static_cast<size_t>(r);
        // (Never below zero: moving an hour's excess can leave its diffuse a rounding above its global.)
        double direta = std::max(0.0, global[h] - difusa[h]);
        // No more beam than a direct normal of the extraterrestrial irradiance gives.
        direta = sol[h].cosZenitalMeio <= 0 ? 0.0 : std::min(direta, sol[h].etrn * sol[h].cosZenitalMeio);
        d.serie_ano[i] = static_cast<float>(opcoes.ano);
        d.serie_mes[i] = static_cast<float>(mes);
        d.serie_dia[i] = static_cast<float>(dia);
        d.serie_hora[i] = static_cast<float>(r);
        d.serie_etrh[i] = sol[h].etrh;
        d.serie_costz[i] = sol[h].cosZenitalMeio;
        d.serie_glo[i] = global[h];
        d.serie_dir[i] = direta;
        d.serie_dif[i] = global[h] - direta;
        d.serie_temp10[i] = static_cast<float>(temperatura[i] * 10.0);
      }
    }
  }
  const double parteSemSol = energiaTotal > 0 ? energiaSemSol / energiaTotal : 0.0;
  const double parteAcima = energiaTotal > 0 ? energiaAcima / energiaTotal : 0.0;
  if (parteSemSol > kParteMaximaSemSol || parteAcima > kParteMaximaAcimaExtraterrestre) {
    const std::string longitudeTrocada = GrausCabecalho(-lon);
    return R::falha(
        "A posição ou o fuso horário do arquivo não correspondem ao relógio das suas horas: " +
        TextoFixo(parteSemSol * 100, 0) + "% da irradiação cai em horas sem sol e " + TextoFixo(parteAcima * 100, 0) +
        "% passa da irradiação extraterrestre. Confira o sinal da longitude (com o sinal trocado ela seria " +
        longitudeTrocada + ") e o fuso horário (" + TextoFixo(*medido.fuso, 1) +
        " h); o ano não foi aberto, para não gravar radiação em horas sem sol.");
  }
  double beta = opcoes.superficie.inclinacao;
  RecalculaSuperficieAno(d, beta, opcoes.superficie.azimute, opcoes.superficie.albedo, phi);
  d.serie_modif = d.serie_modif_calc;
  cabecalho.superficie.azimuteGraus = static_cast<double>(ArredondaPar(opcoes.superficie.azimute / kGrausParaRad));
  cabecalho.superficie.inclinacaoGraus = std::fabs(static_cast<double>(ArredondaPar(beta / kGrausParaRad)));
  cabecalho.superficie.albedo = opcoes.superficie.albedo;
  cabecalho.anos = 1;
  return R::ok(std::move(aberto));
}

Resultado<AnoAberto> AbreAnoClimatico(const fs::path& arquivo, const OpcoesAbertura& opcoes) {
  using R = Resultado<AnoAberto>;
  if (ReconheceFormatoDoArquivo(arquivo) == FormatoArquivoClima::AnoClimatico) {
    auto leitura = ler_dados_veltar(arquivo);
    // A file that is not the program's own either (a TMY2, a spreadsheet) is named as
    // such, with the formats that open, rather than by the loader's first bad field.
    std::error_code ec;
    const bool cabe = std::filesystem::is_regular_file(arquivo, ec) &&
                      std::filesystem::file_size(arquivo, ec) <= kMaxBytesAnoClimatico && !ec;
    if (!leitura && cabe && !PareceAnoClimatico(arquivo))
      return R::falha("O arquivo " + NomeArquivo(arquivo) + " não está num formato suportado. " + kFormatosSuportados);
    if (!leitura) return R::falha(leitura.erro());
    AnoAberto aberto;
    aberto.dados = std::move(*leitura);
    aberto.arquivo = NomeArquivo(arquivo);
    return R::ok(std::move(aberto));
  }
  const auto medido = LeAnoMedido(arquivo);
  if (!medido) return R::falha(medido.erro());
  auto aberto = AnoDoMedido(*medido, opcoes);
  if (!aberto) return R::falha("Erro no arquivo " + NomeArquivo(arquivo) + ": " + aberto.erro());
  aberto->arquivo = NomeArquivo(arquivo);
  aberto->dados.cabecalho.origem.arquivo = aberto->arquivo;
  return aberto;
}

}  // namespace quorvant
