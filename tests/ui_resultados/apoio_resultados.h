#pragma once
// Support of the result-window tests: dialog services that answer from a script and
// record what was asked, and a program folder holding the test climate year.
#include <QDialog>
#include <QSettings>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ano_ficticio.h"
#include "estado/estado_programa.h"
#include "pasta_temporaria.h"
#include "ui/comum/servicos_dialogo.h"

namespace quorvant::ui {

class ServicosTeste : public ServicosDialogo {
 public:
  struct MensagemVista {
    Icone icone;
    QString titulo, texto;
  };
  struct Pedido {
    QString titulo, pasta, nome, filtro;
  };

  void Mensagem(QWidget*, Icone icone, const QString& titulo, const QString& texto) override {
    mensagens.push_back({icone, titulo, texto});
  }
  bool Pergunta(QWidget*, const QString& titulo, const QString& texto) override {
    perguntas.push_back({Icone::Nenhum, titulo, texto});
    if (respostasPerguntas.empty()) return true;
    const bool r = respostasPerguntas.front();
    respostasPerguntas.pop_front();
    return r;
  }
  std::optional<QString> Abrir(QWidget*, const QString& titulo, const QString& pasta, const QString& filtro) override {
    pedidos.push_back({titulo, pasta, {}, filtro});
    return Proxima();
  }
  std::optional<QString> Salvar(QWidget*, const QString& titulo, const QString& pasta, const QString& nome,
                                const QString& filtro) override {
    pedidos.push_back({titulo, pasta, nome, filtro});
    return Proxima();
  }
  std::optional<int> PedeFuso(QWidget*, const QString& titulo, const QString& texto, int sugerido) override {
    pedidosFuso.push_back({titulo, texto, sugerido});
    if (fusos.empty()) return std::nullopt;
    auto f = fusos.front();
    fusos.pop_front();
    return f;
  }
  int ExecutaModal(QDialog& janela) override {
    modais.push_back(janela.objectName());
    if (aoExecutar) return aoExecutar(janela);
    return QDialog::Rejected;
  }

  std::vector<MensagemVista> mensagens;
  std::vector<MensagemVista> perguntas;   // questions asked (Yes unless respostasPerguntas says otherwise)
  std::deque<bool> respostasPerguntas;
  std::vector<Pedido> pedidos;
  std::deque<std::optional<QString>> respostas;  // answers of the file dialogs, in order
  std::vector<QString> modais;                   // object names of the windows shown modally
  struct PedidoFuso {
    QString titulo, texto;
    int sugerido;
  };
  std::vector<PedidoFuso> pedidosFuso;
  std::deque<std::optional<int>> fusos;  // answers of the zone requests, in order (none: cancel)
  std::function<int(QDialog&)> aoExecutar;

 private:
  std::optional<QString> Proxima() {
    if (respostas.empty()) return std::nullopt;
    // (Taken apart so that g++ 12 sees every path of the optional initialised.)
    const bool cancela = !respostas.front().has_value();
    const QString texto = respostas.front().value_or(QString());
    respostas.pop_front();
    if (cancela) return std::nullopt;
    return texto;
  }
};

// A program folder with the test year as Projeto/DadosClima/DadosClima.met.
struct ProgramaTeste {
  ProgramaTeste() {
    // What the windows remember goes to this folder, never to the user's settings.
    const QString config = QString::fromStdString((pasta.caminho() / "config").string());
    for (auto formato : {QSettings::NativeFormat, QSettings::IniFormat})
      for (auto escopo : {QSettings::UserScope, QSettings::SystemScope}) QSettings::setPath(formato, escopo, config);
    std::filesystem::create_directories(pasta.caminho() / "Projeto" / "DadosClima");
    estado.pasta = PastaPrograma(pasta.caminho());
    estado.ArquivoClima = estado.ArquivoClimaPadrao().string();
    estado.AlbedoSolo = 0.2;
    ficticio::EscreveArquivo(estado.ArquivoClimaPadrao());
  }
  std::filesystem::path Caminho(const std::string& nome) const { return pasta.caminho() / nome; }

  PastaTemporaria pasta;
  EstadoPrograma estado;
  std::shared_ptr<ServicosTeste> servicos = std::make_shared<ServicosTeste>();
};

inline std::string LeArquivo(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace quorvant::ui
