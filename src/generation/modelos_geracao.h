#pragma once
// The hourly models a generation can use, and the small record of a year's models kept
// beside the climate-year file. A year made with the default chain and no fixed seed
// has no record: the file alone says all.
//
// The record is a text file named like the year with the extension ".modelos"
// (DadosClima.met -> DadosClima.modelos), Latin-1, CR LF, one "key=value" a line:
//   Quorvant 2 - modelos do ano climático
//   modelo_horario=autorregressivo
//   modelo_temperatura=padrao
//   modelo_difuso=brl
//   modelo_diario=ceu-claro
//   variabilidade_interanual=sim
//   correcao_altitude=sim
//   semente=42
//   ano=516204:9c1b2f0e4d7a3b21
// "modelo_difuso" is there only when the split is not the default one, "modelo_diario"
// only when the daily model is not,
// "variabilidade_interanual" and "correcao_altitude" only when the option was on, "semente" only when the
// generation was given a fixed seed. "ano" ties the record to the one year it was
// written for: the year file's size and a 64-bit FNV-1a hash of its bytes. A record
// whose "ano" does not match the year beside it (a run stopped between the two files, a
// failed record write, another file of the same name) is ignored, as is one without it.
// Unknown keys are ignored, so later versions may add lines.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/resultado.h"

namespace quorvant {

// Hourly clearness indices within the day.
enum class ModeloHorario {
  Padrao,           // the profile perturbed by independent draws
  Autorregressivo,  // the profile plus first-order autoregressive residuals
};

// Hourly temperature: how the daily means are drawn.
enum class ModeloTemperatura {
  Padrao,       // independent draws around the month's mean
  Persistente,  // day-to-day persistence, and the month's mean and diurnal range kept
  Clima,        // the persistent model with the persistence, day-to-day spread and hour of
                // the daily maximum of the site's climate (generation/temperatura_clima.h)
};

// Direct/diffuse split of the hourly global irradiance.
enum class ModeloDifuso {
  Padrao,  // the diffuse fraction from the hourly clearness index alone (Erbs type)
  Brl,     // the BRL logistic model (solar/separacao_brl.h) with drawn variability
  BrlSolBaixo,  // the same with the low-sun term (CoeficientesBrl::b6)
};

// Daily clearness indices.
enum class ModeloDiario {
  Padrao,    // the Markov chain with the matrices' own clearness ranges
  CeuClaro,  // the same chain under the site's clear-sky ceiling (generation/teto_ceu_claro.h)
  Clima,     // the chain within the daily limits of the site's climate (its humidity and
             // water vapour) and the hours within a clearness-dependent enhancement margin and
             // above an overcast floor (generation/teto_ceu_claro.h)
};

struct OpcoesModelo {
  ModeloHorario horario = ModeloHorario::Padrao;
  ModeloTemperatura temperatura = ModeloTemperatura::Padrao;
  ModeloDifuso difuso = ModeloDifuso::Padrao;
  // Years of a multi-year run that differ as real years do (generation/variabilidade_interanual.h).
  bool interanual = false;
  ModeloDiario diario = ModeloDiario::Padrao;
  // Temperatures of a site between stations brought to its own altitude
  // (generation/correcao_altitude.h).
  bool correcaoAltitude = false;

  bool Padrao() const {
    return diario == ModeloDiario::Padrao && horario == ModeloHorario::Padrao && temperatura == ModeloTemperatura::Padrao &&
           difuso == ModeloDifuso::Padrao && !interanual && !correcaoAltitude;
  }
  bool operator==(const OpcoesModelo&) const = default;
};

// The two sets of models offered as one choice: the project's chain (the default), and
// every better model recommended by the comparison with measured years. The individual
// options still change either.
enum class ConjuntoModelos { Projeto, Recomendados };
OpcoesModelo ModelosDoConjunto(ConjuntoModelos conjunto);
// "projeto" or "recomendados".
std::optional<ConjuntoModelos> ConjuntoModelosPorNome(std::string_view nome);
// The set `opcoes` is, when it is one of them.
std::optional<ConjuntoModelos> ConjuntoDasOpcoes(const OpcoesModelo& opcoes);

// Names used on the command line and in the record: "padrao", "autorregressivo",
// "persistente", "brl", "brl-sol-baixo", "ceu-claro", "clima".
std::string_view NomeModelo(ModeloDiario m);
std::string_view NomeModelo(ModeloHorario m);
std::string_view NomeModelo(ModeloTemperatura m);
std::string_view NomeModelo(ModeloDifuso m);
std::optional<ModeloDiario> ModeloDiarioPorNome(std::string_view nome);
std::optional<ModeloHorario> ModeloHorarioPorNome(std::string_view nome);
std::optional<ModeloTemperatura> ModeloTemperaturaPorNome(std::string_view nome);
std::optional<ModeloDifuso> ModeloDifusoPorNome(std::string_view nome);

// What the record beside a year says.
struct RegistroModelos {
  OpcoesModelo modelos;
  std::optional<uint64_t> semente;  // the fixed seed of the generation, when one was given
  // A record was there but written for another year (or without the year's mark): the
  // models of this year are unknown, and nothing may be said of them.
  bool outroAno = false;

  // Only a year with an option or a fixed seed has a record.
  bool Necessario() const { return !modelos.Padrao() || semente.has_value(); }
  bool operator==(const RegistroModelos&) const = default;
};

// "<size>:<FNV-1a 64 of the bytes>" of a year file, which ties a record to it; empty
// when the file cannot be read.
std::string MarcaDoAno(const std::filesystem::path& anoClimatico);

// The record's path for a climate-year file.
std::filesystem::path CaminhoRegistroModelos(const std::filesystem::path& anoClimatico);

// Reads the record beside `anoClimatico`. No record: the default chain without a known
// seed; one written for another year: outroAno, the models unknown. A record that cannot be read or holds an
// unknown model fails with a message.
Resultado<RegistroModelos> LeRegistroModelos(const std::filesystem::path& anoClimatico);

// Writes the record beside `anoClimatico` (atomically) for the year file as it is now
// on the disk, or removes an old one when the year needs none. Write the year first.
Status GravaRegistroModelos(const std::filesystem::path& anoClimatico, const RegistroModelos& registro);

// The record of `origem` made the record of `destino` (a copy of the year, already
// written): copied, or the destination's removed when the origin has none, or has one
// written for another year. Nothing happens when both are the same file.
Status CopiaRegistroModelos(const std::filesystem::path& origem, const std::filesystem::path& destino);

// One line for people: "modelo horário autorregressivo, modelo de temperatura padrão,
// modelo difuso BRL, semente 42" (the daily model and the split only when not the
// default, the seed only when known).
std::string DescricaoModelos(const RegistroModelos& registro);

}  // namespace quorvant
