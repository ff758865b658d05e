"""Renders the map pictures of the folder Figuras from the state outlines.

- Brasil.png: the country map, 316 x 299 pixels spanning 73.98 W .. 34.62 W and
  5.51 N .. 33.50 S (3936 x 3901 hundredths of a degree): pixel column x covers the
  longitudes 73.98 - x 3936/316 / 100 .. 73.98 - (x+1) 3936/316 / 100 degrees west,
  row y the latitudes 5.51 - y 3901/299 / 100 .. downwards.
- <UF>.png, one per region of estados.dat: its extent (LimOeste, LimNorte, LimOeste -
  LimLeste, LimNorte - LimSul) at its picture size, the same rule.
The region's land is filled, the other states are drawn faintly, the neighbouring
countries paler still and the sea blue. Areas are filled at four times the size and reduced by averaging, so coasts are
smooth; borders are drawn one pixel wide at the final size, so they are crisp. The output
depends only on the outlines.
"""
import os

from PIL import Image, ImageDraw

from dados_comum import le_contornos, partes

SS = 4
MAR = (212, 228, 240)
TERRA_PAIS = (226, 236, 212)
BORDA_PAIS = (128, 138, 118)
COSTA_PAIS = (84, 96, 80)
TERRA_ESTADO = (214, 232, 196)
BORDA_ESTADO = (52, 78, 44)
VIZINHO = (236, 236, 230)
ESTRANGEIRO = (246, 244, 238)
BORDA_VIZINHO = (190, 190, 182)
BORDA_INTERNA = (120, 146, 106)

LIMITES_PAIS = {"LimOeste": 7398, "LimNorte": 551, "largura": 3936, "altura": 3901,
                "largura_px": 316, "altura_px": 299}


class Tela:
    """A picture of the extent `vista`. Areas are filled at SS times the size and reduced
    by averaging (smooth coasts); borders are then drawn one pixel wide at the final size
    (crisp lines)."""

    def __init__(self, vista):
        self.v = vista
        self.img = Image.new("RGB", (vista["largura_px"] * SS, vista["altura_px"] * SS), MAR)
        self.d = ImageDraw.Draw(self.img)
        self.escala = SS
        self.ex = vista["largura_px"] / vista["largura"]
        self.ey = vista["altura_px"] / vista["altura"]

    def ponto(self, lon, lat):
        # Pixel X is sampled at its centre X + 0.5, hence the half-pixel shift.
        x = (self.v["LimOeste"] + lon * 100.0) * self.ex * self.escala - 0.5
        y = (self.v["LimNorte"] - lat * 100.0) * self.ey * self.escala - 0.5
        return (x, y)

    def aneis(self, geom):
        for p in partes(geom):
            if p.is_empty:
                continue
            yield [self.ponto(x, y) for x, y in p.exterior.coords], [
                [self.ponto(x, y) for x, y in r.coords] for r in p.interiors]

    def preenche(self, geom, cor):
        assert self.escala == SS, "areas are filled before the borders"
        for ext, furos in self.aneis(geom):
            self.d.polygon(ext, fill=cor)
            for f in furos:
                self.d.polygon(f, fill=MAR)

    def contorna(self, geom, cor):
        if self.escala != 1:
            self.img = self.img.reduce(SS)
            self.d = ImageDraw.Draw(self.img)
            self.escala = 1
        for ext, furos in self.aneis(geom):
            for anel in [ext] + furos:
                self.d.line(anel, fill=cor, width=1)

    def salva(self, caminho):
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        if self.escala != 1:
            self.img = self.img.reduce(SS)
        self.img.save(caminho, format="PNG", optimize=False, compress_level=9)


# Approximate Atlantic coasts of French Guiana and Uruguay next to Brazil's ends (lon,
# lat), from a point inside Brazil out to the edge of the area: they separate the sea from
# the neighbouring countries, which the boundary data does not include.
COSTA_GUIANA = [(-51.45, 4.30), (-51.90, 4.65), (-52.33, 4.93), (-52.65, 5.16), (-52.95, 5.38),
                (-53.20, 5.48), (-53.95, 5.75), (-53.95, 11.0)]
COSTA_URUGUAI = [(-53.30, -33.60), (-53.374, -33.76), (-53.54, -34.05), (-53.78, -34.40),
                 (-54.16, -34.66), (-54.16, -41.0)]


def terra_estrangeira(brasil):
    """The neighbouring countries: what lies outside Brazil west of the two coast lines."""
    from shapely.geometry import LineString, Point, box
    from shapely.ops import unary_union
    corte = unary_union([LineString(COSTA_GUIANA), LineString(COSTA_URUGUAI)]).buffer(1e-4)
    fora = box(-80.0, -40.0, -20.0, 10.0).difference(brasil).difference(corte)
    oeste = Point(-70.0, -15.0)
    return unary_union([q for q in partes(fora) if q.contains(oeste)]).buffer(2e-4).difference(brasil)


def mapa_pais(contornos, estrangeira, caminho):
    from shapely.ops import unary_union
    t = Tela(LIMITES_PAIS)
    estados = [g for _, (_, g) in sorted(contornos.items())]
    t.preenche(estrangeira, ESTRANGEIRO)
    for g in estados:
        t.preenche(g, TERRA_PAIS)
    for g in estados:
        t.contorna(g, BORDA_PAIS)
    t.contorna(unary_union(estados), COSTA_PAIS)
    t.salva(caminho)


def mapa_estado(contornos, estrangeira, r, caminho):
    vista = {"LimOeste": r["LimOeste"], "LimNorte": r["LimNorte"],
             "largura": r["LimOeste"] - r["LimLeste"], "altura": r["LimNorte"] - r["LimSul"],
             "largura_px": r["largura_px"], "altura_px": r["altura_px"]}
    t = Tela(vista)
    t.preenche(estrangeira, ESTRANGEIRO)
    outros = [g for uf, (_, g) in sorted(contornos.items()) if uf != r["uf"] and not (r["uf"] == "GO" and uf == "DF")]
    for g in outros:
        t.preenche(g, VIZINHO)
    t.preenche(r["regiao"], TERRA_ESTADO)
    for g in outros:
        t.contorna(g, BORDA_VIZINHO)
    if r["uf"] == "GO":
        t.contorna(contornos["DF"][1], BORDA_INTERNA)
    t.contorna(r["regiao"], BORDA_ESTADO)
    t.salva(caminho)


def gera(fontes, saida, lay):
    from shapely.ops import unary_union
    contornos = le_contornos(fontes)
    estrangeira = terra_estrangeira(unary_union([g for _, (_, g) in sorted(contornos.items())]))
    pasta = os.path.join(saida, "Figuras")
    mapa_pais(contornos, estrangeira, os.path.join(pasta, "Brasil.png"))
    for r in lay:
        mapa_estado(contornos, estrangeira, r, os.path.join(pasta, r["arquivo"]))
