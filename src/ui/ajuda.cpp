/*
 * Builds the modal help dialog: an SVG picture at its natural size above a default close button
 * that accepts the dialog.
 */
#include "ui/ajuda.h"

#include <QPushButton>
#include "ui/figura_svg.h"
#include <QVBoxLayout>

namespace quorvant::ui {

FrmAjuda::FrmAjuda(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frm_ajuda");
  setWindowTitle("Ajuda");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* figura = new FiguraSvg(QStringLiteral(":/ui/ajuda.svg"), this);
  figura->setObjectName("figuraAjuda");
  figura->setFixedSize(figura->sizeHint());
  layout->addWidget(figura);
  bCancela_ = new QPushButton("&Fechar", this);
  bCancela_->setObjectName("bCancela");
  bCancela_->setDefault(true);
  layout->addWidget(bCancela_, 0, Qt::AlignRight);
  connect(bCancela_, &QPushButton::clicked, this, &QDialog::accept);
  // The dialog takes the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quorvant::ui
