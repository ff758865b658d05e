"""Builds dados/contornos.dat: the outlines of the 27 federative units, for the program's
point-in-state lookup (time zone of a site, points outside Brazil).

- Outlines as read by dados_comum.le_contornos (repaired, with the source's two
  mislabelled fragments given to their states). The source also puts the Fernando de
  Noronha archipelago (east of 33 degrees W) inside Rio Grande do Norte; it belongs to
  Pernambuco and goes there. Atol das Rocas (33.8 W) stays in Rio Grande do Norte.
- Each unit is simplified with Douglas-Peucker at 0.01 degree (about 1 km), keeping its
  topology, and every vertex is rounded to thousandths of a degree (halves to even).
  Rings left with fewer than three distinct points are dropped.
- Units in this order: the Federal District first (Goias's outline covers it, and the
  lookup takes the first unit that holds a point), then the official order of the
  federative units.

Layout (Latin-1 text, CR LF):
    CONTORNOS,<units>
    per unit:  <UF>,<name>,<rings>
    per ring:  <points>
    per point: <latitude>,<longitude>
latitude south negative, longitude west positive (the program's convention), both in
whole thousandths of a degree; a ring does not repeat its first point. A point lies in
a unit when it is inside an odd number of the unit's rings (so holes work too).
"""
import os

from dados_comum import ORDEM_UF, arredonda_par, escreve_texto_latin1, le_contornos, partes

TOLERANCIA_GRAUS = 0.01
LIMITE_NORONHA = -33.0  # longitude east of which a Rio Grande do Norte part is Fernando de Noronha


def _com_noronha_em_pe(contornos):
    from shapely.geometry import MultiPolygon
    from shapely.ops import unary_union
    nome_rn, rn = contornos["RN"]
    nome_pe, pe = contornos["PE"]
    noronha = [q for q in partes(rn) if q.centroid.x > LIMITE_NORONHA]
    if noronha:
        resto = [q for q in partes(rn) if q.centroid.x <= LIMITE_NORONHA]
        contornos["RN"] = (nome_rn, MultiPolygon(resto))
        contornos["PE"] = (nome_pe, unary_union([pe] + noronha))
    return contornos


def _milesimos(x):
    return arredonda_par(x * 1000.0)


def _anel(coords):
    """A ring as (lat, lon-west) in thousandths, without the closing point and repeats."""
    pontos = []
    for lon, lat in coords:
        p = (_milesimos(lat), _milesimos(-lon))
        if not pontos or pontos[-1] != p:
            pontos.append(p)
    if len(pontos) > 1 and pontos[0] == pontos[-1]:
        pontos.pop()
    return pontos if len(set(pontos)) >= 3 else None


def aneis(geom):
    resultado = []
    for q in partes(geom.simplify(TOLERANCIA_GRAUS, preserve_topology=True)):
        if q.is_empty:
            continue
        for anel in [q.exterior] + list(q.interiors):
            a = _anel(anel.coords)
            if a:
                resultado.append(a)
    return resultado


def gera(fontes, saida):
    contornos = _com_noronha_em_pe(le_contornos(fontes))
    ordem = ["DF"] + ORDEM_UF
    assert sorted(ordem) == sorted(contornos), "unidades inesperadas nos contornos"
    linhas = ["CONTORNOS,%d" % len(ordem)]
    for uf in ordem:
        nome, geom = contornos[uf]
        rs = aneis(geom)
        linhas.append("%s,%s,%d" % (uf, nome, len(rs)))
        for r in rs:
            linhas.append("%d" % len(r))
            linhas.extend("%d,%d" % p for p in r)
    escreve_texto_latin1(os.path.join(saida, "dados", "contornos.dat"), linhas)
