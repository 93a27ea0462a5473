#!/usr/bin/env python3
"""Writes data/dats/datfiles/atomdata/thermody.dat, the thermochemical data file.

Figures: OpenStax, Chemistry 2e, Appendix G (standard thermodynamic properties at 298.15 K),
read from the reference table thermo.csv (formula, phase, dHf kJ/mol, dGf kJ/mol, S J/(K mol)).
The source gives no heat capacities, so every Cp line is empty (a missing value).

Rows left out: rows flagged source-suspect in the table's note column, rows without a phase
(the key needs one), and the less stable second form of a substance that the source lists
twice in one phase (the key is formula + phase, and the first record of a key wins).
The English and Norwegian names are written here.

Output: the program's record layout, Windows-1252, CR LF line ends.
Usage: gen_thermody.py [path/to/thermo.csv] [output path]
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CSV = "/work/shared/reference/chem2e/thermo.csv"
DEFAULT_OUT = os.path.join(HERE, "..", "data", "dats", "datfiles", "atomdata", "thermody.dat")

# Of two forms in one phase, the one kept (the stable form at 25 degrees C).
PREFERRED_FORM = {"C": "graphite", "PbO": "red", "HgO": "red", "HgS": "red"}

ELEMENTS = {
    "Al": ("aluminium", "aluminium"), "Sb": ("antimony", "antimon"), "As": ("arsenic", "arsen"),
    "Ba": ("barium", "barium"), "Be": ("beryllium", "beryllium"), "Bi": ("bismuth", "vismut"),
    "B": ("boron", "bor"), "Br": ("bromine", "brom"), "Cd": ("cadmium", "kadmium"),
    "Ca": ("calcium", "kalsium"), "C": ("carbon (graphite)", "karbon (grafitt)"), "Cs": ("caesium", "cesium"),
    "Cl": ("chlorine", "klor"), "Cr": ("chromium", "krom"), "Co": ("cobalt", "kobolt"),
    "Cu": ("copper", "kobber"), "F": ("fluorine", "fluor"), "H": ("hydrogen", "hydrogen"),
    "I": ("iodine", "jod"), "Fe": ("iron", "jern"), "Pb": ("lead", "bly"), "Li": ("lithium", "litium"),
    "Mg": ("magnesium", "magnesium"), "Mn": ("manganese", "mangan"), "Hg": ("mercury", "kvikks\u00f8lv"),
    "Ni": ("nickel", "nikkel"), "N": ("nitrogen", "nitrogen"), "O": ("oxygen", "oksygen"),
    "P": ("phosphorus", "fosfor"), "K": ("potassium", "kalium"), "Rb": ("rubidium", "rubidium"),
    "Si": ("silicon", "silisium"), "Ag": ("silver", "s\u00f8lv"), "Na": ("sodium", "natrium"),
    "Sr": ("strontium", "strontium"), "S": ("sulfur", "svovel"), "Sn": ("tin", "tinn"),
    "Ti": ("titanium", "titan"), "W": ("tungsten", "wolfram"), "Zn": ("zinc", "sink"),
}

# Names of every other formula kept (the same in each phase).
NAMES = {
    "Al+3": ("aluminium ion", "aluminiumion"), "Al2O3": ("aluminium oxide", "aluminiumoksid"),
    "AlF3": ("aluminium fluoride", "aluminiumfluorid"), "AlCl3": ("aluminium chloride", "aluminiumklorid"),
    "Sb4O6": ("antimony(III) oxide", "antimon(III)oksid"), "SbCl3": ("antimony trichloride", "antimontriklorid"),
    "SbCl5": ("antimony pentachloride", "antimonpentaklorid"), "Sb2S3": ("antimony(III) sulfide", "antimon(III)sulfid"),
    "SbOCl": ("antimony oxychloride", "antimonoksidklorid"),
    "As4": ("tetraarsenic", "tetraarsen"), "As4O6": ("arsenic(III) oxide", "arsen(III)oksid"),
    "As2O5": ("arsenic(V) oxide", "arsen(V)oksid"), "AsCl3": ("arsenic trichloride", "arsentriklorid"),
    "As2S3": ("arsenic(III) sulfide", "arsen(III)sulfid"), "AsH3": ("arsine", "arsin"),
    "H3AsO4": ("arsenic acid", "arsensyre"),
    "Ba+2": ("barium ion", "bariumion"), "BaO": ("barium oxide", "bariumoksid"),
    "BaCl2": ("barium chloride", "bariumklorid"), "BaSO4": ("barium sulfate", "bariumsulfat"),
    "BeO": ("beryllium oxide", "berylliumoksid"),
    "Bi2O3": ("bismuth(III) oxide", "vismut(III)oksid"), "BiCl3": ("bismuth(III) chloride", "vismut(III)klorid"),
    "Bi2S3": ("bismuth(III) sulfide", "vismut(III)sulfid"),
    "B2O3": ("boron oxide", "boroksid"), "B2H6": ("diborane", "diboran"), "H3BO3": ("boric acid", "borsyre"),
    "BF3": ("boron trifluoride", "bortrifluorid"), "BCl3": ("boron trichloride", "bortriklorid"),
    "B3N3H6": ("borazine", "borazin"), "HBO2": ("metaboric acid", "metaborsyre"),
    "Br2": ("bromine", "brom"), "Br-": ("bromide ion", "bromidion"), "BrF3": ("bromine trifluoride", "bromtrifluorid"),
    "HBr": ("hydrogen bromide", "hydrogenbromid"),
    "Cd+2": ("cadmium ion", "kadmiumion"), "CdO": ("cadmium oxide", "kadmiumoksid"),
    "CdCl2": ("cadmium chloride", "kadmiumklorid"), "CdSO4": ("cadmium sulfate", "kadmiumsulfat"),
    "CdS": ("cadmium sulfide", "kadmiumsulfid"),
    "Ca+2": ("calcium ion", "kalsiumion"), "CaO": ("calcium oxide", "kalsiumoksid"),
    "Ca(OH)2": ("calcium hydroxide", "kalsiumhydroksid"), "CaSO4": ("calcium sulfate", "kalsiumsulfat"),
    "CaSO4*2H2O": ("calcium sulfate dihydrate (gypsum)", "kalsiumsulfat-dihydrat (gips)"),
    "CO": ("carbon monoxide", "karbonmonoksid"), "CO2": ("carbon dioxide", "karbondioksid"),
    "CO3-2": ("carbonate ion", "karbonation"), "CH4": ("methane", "metan"), "CH3OH": ("methanol", "metanol"),
    "CCl4": ("tetrachloromethane", "tetraklormetan"), "CHCl3": ("chloroform", "kloroform"),
    "CS2": ("carbon disulfide", "karbondisulfid"), "C2H2": ("ethyne (acetylene)", "etyn (acetylen)"),
    "C2H4": ("ethene (ethylene)", "eten (etylen)"), "C2H6": ("ethane", "etan"),
    "CH3CO2H": ("acetic acid", "eddiksyre"), "C2H5OH": ("ethanol", "etanol"),
    "HCO3-": ("hydrogen carbonate ion", "hydrogenkarbonation"), "C3H8": ("propane", "propan"),
    "C6H6": ("benzene", "benzen"), "CH2Cl2": ("dichloromethane", "diklormetan"),
    "CH3Cl": ("chloromethane", "klormetan"), "C2H5Cl": ("chloroethane", "kloretan"),
    "C2N2": ("cyanogen", "dicyan"), "HCN": ("hydrogen cyanide", "hydrogencyanid"),
    "Cs+": ("caesium ion", "cesiumion"),
    "Cl2": ("chlorine", "klor"), "Cl-": ("chloride ion", "kloridion"), "ClF": ("chlorine monofluoride", "klormonofluorid"),
    "ClF3": ("chlorine trifluoride", "klortrifluorid"), "Cl2O": ("dichlorine monoxide", "diklormonoksid"),
    "Cl2O7": ("dichlorine heptoxide", "diklorheptoksid"), "HCl": ("hydrogen chloride", "hydrogenklorid"),
    "HClO4": ("perchloric acid", "perklorsyre"),
    "CrO4-2": ("chromate ion", "kromation"), "Cr2O7-2": ("dichromate ion", "dikromation"),
    "Cr2O3": ("chromium(III) oxide", "krom(III)oksid"), "CrO3": ("chromium(VI) oxide", "krom(VI)oksid"),
    "(NH4)2Cr2O7": ("ammonium dichromate", "ammoniumdikromat"),
    "Co+2": ("cobalt(II) ion", "kobolt(II)ion"), "Co+3": ("cobalt(III) ion", "kobolt(III)ion"),
    "CoO": ("cobalt(II) oxide", "kobolt(II)oksid"), "Co3O4": ("cobalt(II,III) oxide", "kobolt(II,III)oksid"),
    "Co(NO3)2": ("cobalt(II) nitrate", "kobolt(II)nitrat"),
    "Cu+": ("copper(I) ion", "kobber(I)ion"), "Cu+2": ("copper(II) ion", "kobber(II)ion"),
    "CuO": ("copper(II) oxide", "kobber(II)oksid"), "Cu2O": ("copper(I) oxide", "kobber(I)oksid"),
    "CuS": ("copper(II) sulfide", "kobber(II)sulfid"), "Cu2S": ("copper(I) sulfide", "kobber(I)sulfid"),
    "CuSO4": ("copper(II) sulfate", "kobber(II)sulfat"), "Cu(NO3)2": ("copper(II) nitrate", "kobber(II)nitrat"),
    "F2": ("fluorine", "fluor"), "F-": ("fluoride ion", "fluoridion"), "F2O": ("oxygen difluoride", "oksygendifluorid"),
    "HF": ("hydrogen fluoride", "hydrogenfluorid"),
    "H2": ("hydrogen", "hydrogen"), "H+": ("hydrogen ion", "hydrogenion"), "OH-": ("hydroxide ion", "hydroksidion"),
    "H3O+": ("oxonium ion", "oksoniumion"), "H2O": ("water", "vann"), "H2O2": ("hydrogen peroxide", "hydrogenperoksid"),
    "HI": ("hydrogen iodide", "hydrogenjodid"), "H2S": ("hydrogen sulfide", "hydrogensulfid"),
    "H2Se": ("hydrogen selenide", "hydrogenselenid"),
    "I2": ("iodine", "jod"), "ICl": ("iodine monochloride", "jodmonoklorid"), "IBr": ("iodine monobromide", "jodmonobromid"),
    "IF7": ("iodine heptafluoride", "jodheptafluorid"),
    "Fe+2": ("iron(II) ion", "jern(II)ion"), "Fe+3": ("iron(III) ion", "jern(III)ion"),
    "Fe2O3": ("iron(III) oxide", "jern(III)oksid"), "Fe3O4": ("iron(II,III) oxide", "jern(II,III)oksid"),
    "Fe(CO)5": ("iron pentacarbonyl", "jernpentakarbonyl"), "FeCl2": ("iron(II) chloride", "jern(II)klorid"),
    "FeCl3": ("iron(III) chloride", "jern(III)klorid"), "FeO": ("iron(II) oxide", "jern(II)oksid"),
    "Fe(OH)2": ("iron(II) hydroxide", "jern(II)hydroksid"), "Fe(OH)3": ("iron(III) hydroxide", "jern(III)hydroksid"),
    "FeS": ("iron(II) sulfide", "jern(II)sulfid"), "Fe3C": ("iron carbide (cementite)", "jernkarbid (sementitt)"),
    "Pb+2": ("lead(II) ion", "bly(II)ion"), "PbO": ("lead(II) oxide (red)", "bly(II)oksid (r\u00f8dt)"),
    "Pb(OH)2": ("lead(II) hydroxide", "bly(II)hydroksid"), "PbS": ("lead(II) sulfide", "bly(II)sulfid"),
    "Pb(NO3)2": ("lead(II) nitrate", "bly(II)nitrat"), "PbO2": ("lead(IV) oxide", "bly(IV)oksid"),
    "PbCl2": ("lead(II) chloride", "bly(II)klorid"),
    "Li+": ("lithium ion", "litiumion"), "LiH": ("lithium hydride", "litiumhydrid"),
    "Li(OH)": ("lithium hydroxide", "litiumhydroksid"), "LiF": ("lithium fluoride", "litiumfluorid"),
    "Li2CO3": ("lithium carbonate", "litiumkarbonat"),
    "Mg+2": ("magnesium ion", "magnesiumion"),
    "Mn+2": ("manganese(II) ion", "mangan(II)ion"), "MnO": ("manganese(II) oxide", "mangan(II)oksid"),
    "MnO2": ("manganese(IV) oxide", "mangan(IV)oksid"), "Mn2O3": ("manganese(III) oxide", "mangan(III)oksid"),
    "MnO4-": ("permanganate ion", "permanganation"), "MnO4-2": ("manganate ion", "manganation"),
    "Hg+2": ("mercury(II) ion", "kvikks\u00f8lv(II)ion"), "HgO": ("mercury(II) oxide (red)", "kvikks\u00f8lv(II)oksid (r\u00f8dt)"),
    "HgCl2": ("mercury(II) chloride", "kvikks\u00f8lv(II)klorid"), "Hg2Cl2": ("mercury(I) chloride", "kvikks\u00f8lv(I)klorid"),
    "HgS": ("mercury(II) sulfide (red)", "kvikks\u00f8lv(II)sulfid (r\u00f8dt)"),
    "Ni+2": ("nickel(II) ion", "nikkel(II)ion"),
    "N2": ("nitrogen", "nitrogen"), "NO": ("nitrogen monoxide", "nitrogenmonoksid"),
    "NO2": ("nitrogen dioxide", "nitrogendioksid"), "N2O": ("dinitrogen monoxide", "dinitrogenmonoksid"),
    "N2O3": ("dinitrogen trioxide", "dinitrogentrioksid"), "NO3-": ("nitrate ion", "nitration"),
    "N2O4": ("dinitrogen tetroxide", "dinitrogentetroksid"), "N2O5": ("dinitrogen pentoxide", "dinitrogenpentoksid"),
    "NH3": ("ammonia", "ammoniakk"), "NH4+": ("ammonium ion", "ammoniumion"), "N2H4": ("hydrazine", "hydrazin"),
    "NH4NO3": ("ammonium nitrate", "ammoniumnitrat"), "NH4Cl": ("ammonium chloride", "ammoniumklorid"),
    "NH4Br": ("ammonium bromide", "ammoniumbromid"), "NH4I": ("ammonium iodide", "ammoniumjodid"),
    "NH4NO2": ("ammonium nitrite", "ammoniumnitritt"), "HNO3": ("nitric acid", "salpetersyre"),
    "O2": ("oxygen", "oksygen"), "O3": ("ozone", "ozon"),
    "P4": ("white phosphorus", "hvitt fosfor"), "PH3": ("phosphine", "fosfin"),
    "PCl3": ("phosphorus trichloride", "fosfortriklorid"), "PCl5": ("phosphorus pentachloride", "fosforpentaklorid"),
    "P4O6": ("phosphorus(III) oxide", "fosfor(III)oksid"), "P4O10": ("phosphorus(V) oxide", "fosfor(V)oksid"),
    "PO4-3": ("phosphate ion", "fosfation"), "HPO3": ("metaphosphoric acid", "metafosforsyre"),
    "HPO4-2": ("hydrogen phosphate ion", "hydrogenfosfation"), "H3PO2": ("hypophosphorous acid", "hypofosforsyrling"),
    "H3PO3": ("phosphorous acid", "fosforsyrling"), "H3PO4": ("phosphoric acid", "fosforsyre"),
    "H4P2O7": ("diphosphoric acid", "difosforsyre"), "POCl3": ("phosphoryl chloride", "fosforylklorid"),
    "K+": ("potassium ion", "kaliumion"), "KCl": ("potassium chloride", "kaliumklorid"),
    "Rb+": ("rubidium ion", "rubidiumion"),
    "SiO2": ("silicon dioxide (quartz)", "silisiumdioksid (kvarts)"), "SiH4": ("silane", "silan"),
    "H2SiO3": ("metasilicic acid", "metakiselsyre"), "H4SiO4": ("orthosilicic acid", "ortokiselsyre"),
    "SiF4": ("silicon tetrafluoride", "silisiumtetrafluorid"), "SiCl4": ("silicon tetrachloride", "silisiumtetraklorid"),
    "SiC": ("silicon carbide", "silisiumkarbid"),
    "Ag+": ("silver ion", "s\u00f8lvion"), "Ag2O": ("silver oxide", "s\u00f8lvoksid"),
    "AgCl": ("silver chloride", "s\u00f8lvklorid"), "Ag2S": ("silver sulfide", "s\u00f8lvsulfid"),
    "Na+": ("sodium ion", "natriumion"), "Na2O": ("sodium oxide", "natriumoksid"), "NaCl": ("sodium chloride", "natriumklorid"),
    "Sr+2": ("strontium ion", "strontiumion"),
    "S8": ("sulfur (rhombic)", "svovel (rombisk)"), "S-2": ("sulfide ion", "sulfidion"),
    "SO2": ("sulfur dioxide", "svoveldioksid"), "SO3": ("sulfur trioxide", "svoveltrioksid"),
    "SO4-2": ("sulfate ion", "sulfation"), "S2O3-2": ("thiosulfate ion", "tiosulfation"),
    "HS-": ("hydrogen sulfide ion", "hydrogensulfidion"), "H2SO4": ("sulfuric acid", "svovelsyre"),
    "HSO4-": ("hydrogen sulfate ion", "hydrogensulfation"), "H2S2O7": ("disulfuric acid", "disvovelsyre"),
    "SF4": ("sulfur tetrafluoride", "svoveltetrafluorid"), "SF6": ("sulfur hexafluoride", "svovelheksafluorid"),
    "SCl2": ("sulfur dichloride", "svoveldiklorid"), "S2Cl2": ("disulfur dichloride", "disvoveldiklorid"),
    "SOCl2": ("thionyl chloride", "tionylklorid"), "SO2Cl2": ("sulfuryl chloride", "sulfurylklorid"),
    "SnO": ("tin(II) oxide", "tinn(II)oksid"), "SnO2": ("tin(IV) oxide", "tinn(IV)oksid"),
    "SnCl4": ("tin(IV) chloride", "tinn(IV)klorid"),
    "TiO2": ("titanium dioxide", "titandioksid"), "TiCl4": ("titanium tetrachloride", "titantetraklorid"),
    "WO3": ("tungsten trioxide", "wolframtrioksid"),
    "Zn+2": ("zinc ion", "sinkion"), "ZnO": ("zinc oxide", "sinkoksid"), "ZnCl2": ("zinc chloride", "sinkklorid"),
    "ZnS": ("zinc sulfide", "sinksulfid"), "ZnSO4": ("zinc sulfate", "sinksulfat"), "ZnCO3": ("zinc carbonate", "sinkkarbonat"),
}

def names(formula):
    if formula in ELEMENTS:
        en, no = ELEMENTS[formula]
        if formula in ("H", "N", "O", "F", "Cl", "Br", "I"):
            return en + " atom", no + "atom"
        return en, no
    if formula in NAMES:
        return NAMES[formula]
    raise SystemExit("no name for " + formula)


def value(text):
    return text.strip()


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_CSV
    out = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    with open(src, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    chosen = {}
    order = []
    for r in rows:
        formula, phase, note = r["formula"], r["phase"], r["note"]
        if not phase or "source-suspect" in note:
            continue
        key = formula + "(" + phase + ")"
        if key in chosen:
            if PREFERRED_FORM.get(formula) and PREFERRED_FORM[formula] in note:
                chosen[key] = r
            continue
        chosen[key] = r
        order.append(key)
    lines = []
    for key in order:
        r = chosen[key]
        en, no = names(r["formula"])
        lines += ["\\", "", key, en, no, "1",
                  value(r["dHf_kJ_mol"]), value(r["dGf_kJ_mol"]), value(r["S_J_K_mol"]), ""]
    lines.append("\\")
    data = "".join(l + "\r\n" for l in lines).encode("cp1252")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)
    print("%d records written to %s" % (len(order), out))


if __name__ == "__main__":
    main()
