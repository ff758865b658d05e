"""Builds dados/matmark1.dat: twenty Markov transition matrices of the daily clearness
index, one per class of monthly mean clearness index of the program.

The published library has ten matrices for the ranges <=0.30, 0.30-0.35, ..., 0.65-0.70,
>0.70. The program's classes are (0, 0.30], (0.30, 0.34], then steps of 0.02 up to 0.66,
(0.66, 0.70] and (0.70, 1]. Rule:
- class 1 is published range 1 and class 20 is published range 10;
- every other class takes the centre c of its interval and interpolates linearly between
  the two published ranges whose centres enclose c (range k's centre is 0.275 + 0.05 (k-1),
  so the open-ended ranges count as 0.05 wide): KtMin, KtMax and each probability are
  (1 - t) A + t B with t = (c - centre_A) / 0.05;
- a published row that carries no observation (the paper's placeholder rows: all weight
  on one state, or uniform) takes no part in a blend: the blended row is the other
  range's row; when both rows are placeholders the nearer range's row is kept;
- every row is then scaled to sum 1 and written with three decimals by largest-remainder
  rounding, so each row sums to exactly 1.000 (1000 thousandths, as the program reads it).
All arithmetic is exact (fractions).
"""
from fractions import Fraction as F
import os

from dados_comum import escreve_texto_latin1

LIMITES_CLASSE = [0, 300, 340, 360, 380, 400, 420, 440, 460, 480, 500, 520, 540, 560, 580,
                  600, 620, 640, 660, 700, 1000]


def le_biblioteca(fontes):
    """The ten published matrices: list of (ktmin, ktmax, rows) with Fractions."""
    nome = os.path.join(fontes, "mtm", "mtm_aguiar1988.txt")
    mats = []
    with open(nome, encoding="utf-8") as f:
        for linha in f:
            linha = linha.split("#")[0].strip()
            if not linha:
                continue
            if linha.startswith("MATRIX"):
                mats.append({"linhas": []})
            elif linha.startswith("KtMin"):
                c = linha.split()
                mats[-1]["min"], mats[-1]["max"] = F(c[1]), F(c[3])
            else:
                mats[-1]["linhas"].append([F(x) for x in linha.split()])
    assert len(mats) == 10 and all(len(m["linhas"]) == 10 for m in mats)
    return [(m["min"], m["max"], m["linhas"]) for m in mats]


def eh_marcador(linha):
    """A placeholder row of the paper: all weight on one state, or uniform."""
    return max(linha) == 1 or all(x == F(1, 10) for x in linha)


def normaliza_milesimos(linha):
    """Row scaled to sum 1, as whole thousandths summing to exactly 1000."""
    total = sum(linha)
    exatos = [x * 1000 / total for x in linha]
    base = [int(x) for x in exatos]
    falta = 1000 - sum(base)
    ordem = sorted(range(10), key=lambda j: (-(exatos[j] - base[j]), j))
    for j in ordem[:falta]:
        base[j] += 1
    return base


def milesimos(x):
    """A Fraction to whole thousandths, halves to even."""
    return round(x * 1000)


def classes(biblioteca):
    """The twenty classes: list of (ktmax, ktmin, rows) in thousandths (integers)."""
    centros = [F(275, 1000) + F(5, 100) * k for k in range(10)]
    saida = []
    for n in range(1, 21):
        if n == 1 or n == 20:
            kmin, kmax, linhas = biblioteca[0 if n == 1 else 9]
            saida.append((milesimos(kmax), milesimos(kmin), [normaliza_milesimos(l) for l in linhas]))
            continue
        c = F(LIMITES_CLASSE[n - 1] + LIMITES_CLASSE[n], 2000)
        k = max(i for i in range(9) if centros[i] <= c)
        t = (c - centros[k]) / F(5, 100)
        a, b = biblioteca[k], biblioteca[k + 1]
        kmin = (1 - t) * a[0] + t * b[0]
        kmax = (1 - t) * a[1] + t * b[1]
        linhas = []
        for i in range(10):
            la, lb = a[2][i], b[2][i]
            ma, mb = eh_marcador(la), eh_marcador(lb)
            if ma and not mb:
                l = lb
            elif mb and not ma:
                l = la
            elif ma and mb:
                l = la if t <= F(1, 2) else lb
            else:
                l = [(1 - t) * x + t * y for x, y in zip(la, lb)]
            linhas.append(normaliza_milesimos(l))
        saida.append((milesimos(kmax), milesimos(kmin), linhas))
    return saida


def fracao(m):
    return "%d.%03d" % (m // 1000, m % 1000)


def gera(fontes, saida):
    linhas = []
    for kmax, kmin, mat in classes(le_biblioteca(fontes)):
        linhas.append("%s,%s" % (fracao(kmax), fracao(kmin)))
        for l in mat:
            linhas.append(",".join(fracao(x) for x in l))
    escreve_texto_latin1(os.path.join(saida, "dados", "matmark1.dat"), linhas)
