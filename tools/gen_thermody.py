#!/usr/bin/env python3
"""Writes data/dats/datfiles/atomdata/thermody.dat, the thermochemical data file.

Figures: OpenStax, Chemistry 2e, Appendix G (standard thermodynamic properties at 298.15 K),
read from the reference table thermo.csv (formula, phase, dHf kJ/mol, dGf kJ/mol, S J/(K mol)).
That table gives no heat capacities: the Cp lines come from HEAT_CAPACITY below (CRC Handbook and
NIST-JANAF figures), and stay empty for a record those tables do not cover. Common substances
the OpenStax table lacks are added from the CRC Handbook (EXTRA_RECORDS) and the NBS tables
(NBS_RECORDS), and two strong electrolytes in solution as the sums of their ions (AQUEOUS_SUMS).

Rows left out: rows flagged source-suspect in the table's note column, rows without a phase
(the key needs one), and the less stable second form of a substance that the source lists
twice in one phase (the key is formula + phase, and the first record of a key wins).
Rows whose three figures come from different tables are replaced by one table's consistent
figures (CONSISTENT_TRIPLES). The English and Norwegian names are written here.

Check: every record whose elements have their standard entropy in the file must satisfy
dGf = dHf - T dSf (T = 298.15 K; dSf from the record's S and its elements' S, a charge q
adding q/2 S(H2) by the convention H+(aq) = 0) within GIBBS_TOLERANCE; the generator lists
the records off by more and stops unless each is a known case (KNOWN_OFF).

Output: the program's record layout, Windows-1252, CR LF line ends.
Usage: gen_thermody.py [path/to/thermo.csv] [output path]
"""
import csv
import decimal
import os
import re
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

# Heat capacity Cp at 25 C in J/(K mol), with the digits of its source, for the records
# of the table above. CRC: CRC Handbook of Chemistry and Physics, "Standard Thermodynamic
# Properties of Chemical Substances" (the copy in the CalebBell/chemicals data file of that name,
# J and J/K per mol); JANAF: NIST-JANAF Thermochemical Tables (the CalebBell/chemicals file
# JANAF_1998.tsv); CRC-AQ: CRC Handbook, "Thermodynamic Properties of Aqueous Ions" (the
# CalebBell/chemicals file of that name). P4(s) and S8(s) are 4 and 8 times the CRC value per
# atom (the records hold the molecule, as their entropies show), HNO3(aq) is the sum of its ions
# H+ and NO3- (a strong acid in solution). A record without a line here has no Cp in these
# tables and keeps an empty line.
HEAT_CAPACITY = {
    'N2O(g)': ('38.6', 'CRC'),
    'O3(g)': ('39.2', 'CRC'),
    'POCl3(l)': ('138.8', 'CRC'),
    'POCl3(g)': ('84.9', 'CRC'),
    'SiCl4(l)': ('145.3', 'CRC'),
    'SiCl4(g)': ('90.3', 'CRC'),
    'PCl5(g)': ('112.8', 'CRC'),
    'SbCl3(s)': ('107.9', 'CRC'),
    'HI(g)': ('29.2', 'CRC'),
    'HBr(g)': ('29.1', 'CRC'),
    'H3BO3(s)': ('86.1', 'CRC'),
    'Br(g)': ('20.8', 'CRC'),
    'NO(g)': ('29.9', 'CRC'),
    'NO2(g)': ('37.2', 'CRC'),
    'N2O5(g)': ('95.3', 'CRC'),
    'CdCl2(s)': ('74.7', 'CRC'),
    'CdSO4(s)': ('99.6', 'CRC'),
    'BCl3(g)': ('62.7', 'CRC'),
    'BaCl2(s)': ('75.1', 'CRC'),
    'N2O4(g)': ('79.2', 'CRC'),
    'N2O3(g)': ('72.7', 'CRC'),
    'Fe3C(s)': ('105.9', 'CRC'),
    'NH4Br(s)': ('96', 'CRC'),
    'NH4Cl(s)': ('84.1', 'CRC'),
    'H(g)': ('20.8', 'CRC'),
    'CO2(g)': ('37.1', 'CRC'),
    'P4(g)': ('67.2', 'CRC'),
    'As2O5(s)': ('116.5', 'CRC'),
    'As2S3(s)': ('116.3', 'CRC'),
    'B2O3(s)': ('62.8', 'CRC'),
    'BaO(s)': ('47.3', 'CRC'),
    'BeO(s)': ('25.6', 'CRC'),
    'Bi2O3(s)': ('113.5', 'CRC'),
    'Ca(OH)2(s)': ('87.5', 'CRC'),
    'CaO(s)': ('42', 'CRC'),
    'CdO(s)': ('43.4', 'CRC'),
    'CoO(s)': ('55.2', 'CRC'),
    'Co3O4(s)': ('123.4', 'CRC'),
    'Cr2O3(s)': ('118.7', 'CRC'),
    'Fe2O3(s)': ('103.9', 'CRC'),
    'PbO2(s)': ('64.6', 'CRC'),
    'Li(OH)(s)': ('49.6', 'CRC'),
    'MnO2(s)': ('54.1', 'CRC'),
    'Na2O(s)': ('69.1', 'CRC'),
    'ZnO(s)': ('40.3', 'CRC'),
    'WO3(s)': ('73.8', 'CRC'),
    'PbS(s)': ('49.5', 'CRC'),
    'Mn2O3(s)': ('107.7', 'CRC'),
    'PbO(s)': ('45.8', 'CRC'),
    'FeS(s)': ('50.5', 'CRC'),
    'CuO(s)': ('42.3', 'CRC'),
    'Cu2O(s)': ('63.6', 'CRC'),
    'CuS(s)': ('47.8', 'CRC'),
    'Fe3O4(s)': ('143.4', 'CRC'),
    'TiO2(s)': ('55', 'CRC'),
    'H2(g)': ('28.8', 'CRC'),
    'Al2O3(s)': ('79', 'CRC'),
    'MnO(s)': ('45.4', 'CRC'),
    'HgS(s)': ('48.4', 'CRC'),
    'Bi2S3(s)': ('122.2', 'CRC'),
    'Fe(CO)5(l)': ('240.6', 'CRC'),
    'I(g)': ('20.8', 'CRC'),
    'F(g)': ('22.7', 'CRC'),
    'SiO2(s)': ('44.4', 'CRC'),
    'SnO2(s)': ('52.6', 'CRC'),
    'B2H6(g)': ('56.7', 'CRC'),
    'O(g)': ('21.9', 'CRC'),
    'N(g)': ('20.8', 'CRC'),
    'Ag2O(s)': ('65.9', 'CRC'),
    'Ag2S(s)': ('76.5', 'CRC'),
    'SnO(s)': ('44.3', 'CRC'),
    'HgO(s)': ('44.1', 'CRC'),
    'Cu2S(s)': ('76.3', 'CRC'),
    'Cl(g)': ('21.8', 'CRC'),
    'SF6(g)': ('97', 'CRC'),
    'N2H4(l)': ('98.9', 'CRC'),
    'N2H4(g)': ('48.4', 'CRC'),
    'ZnCO3(s)': ('79.7', 'CRC'),
    'C2N2(g)': ('56.8', 'CRC'),
    'Li2CO3(s)': ('99.1', 'CRC'),
    'CCl4(l)': ('130.7', 'CRC'),
    'CCl4(g)': ('83.3', 'CRC'),
    'CO(g)': ('29.1', 'CRC'),
    'C2H5OH(l)': ('112.3', 'CRC'),
    'C2H5OH(g)': ('65.6', 'CRC'),
    'CH3CO2H(l)': ('123.3', 'CRC'),
    'CH3CO2H(g)': ('63.4', 'CRC'),
    'NH4NO3(s)': ('139.3', 'CRC'),
    'CH3OH(l)': ('81.1', 'CRC'),
    'CH3OH(g)': ('44.1', 'CRC'),
    'CHCl3(l)': ('114.2', 'CRC'),
    'CHCl3(g)': ('65.7', 'CRC'),
    'C6H6(l)': ('136', 'CRC'),
    'C6H6(g)': ('82.4', 'CRC'),
    'CH4(g)': ('35.7', 'CRC'),
    'C2H6(g)': ('52.5', 'CRC'),
    'C2H4(g)': ('42.9', 'CRC'),
    'C2H2(g)': ('44', 'CRC'),
    'CH3Cl(g)': ('40.8', 'CRC'),
    'HCN(l)': ('70.6', 'CRC'),
    'HCN(g)': ('35.9', 'CRC'),
    'C3H8(g)': ('73.6', 'CRC'),
    'Al(s)': ('24.2', 'CRC'),
    'Al(g)': ('21.4', 'CRC'),
    'Fe(s)': ('25.1', 'CRC'),
    'Fe(g)': ('25.7', 'CRC'),
    'Pb(s)': ('26.4', 'CRC'),
    'Pb(g)': ('20.8', 'CRC'),
    'Li(s)': ('24.8', 'CRC'),
    'Li(g)': ('20.8', 'CRC'),
    'Mn(s)': ('26.3', 'CRC'),
    'Mn(g)': ('20.8', 'CRC'),
    'Hg(l)': ('28', 'CRC'),
    'Hg(g)': ('20.8', 'CRC'),
    'K(s)': ('29.6', 'CRC'),
    'K(g)': ('20.8', 'CRC'),
    'Si(s)': ('20', 'CRC'),
    'Si(g)': ('22.3', 'CRC'),
    'Ag(s)': ('25.4', 'CRC'),
    'Ag(g)': ('20.8', 'CRC'),
    'Na(s)': ('28.2', 'CRC'),
    'Na(g)': ('20.8', 'CRC'),
    'Ti(s)': ('25', 'CRC'),
    'Ti(g)': ('24.4', 'CRC'),
    'W(s)': ('24.3', 'CRC'),
    'W(g)': ('21.3', 'CRC'),
    'Sb(s)': ('25.2', 'CRC'),
    'Sb(g)': ('20.8', 'CRC'),
    'As(s)': ('24.6', 'CRC'),
    'As(g)': ('20.8', 'CRC'),
    'Ba(s)': ('28.1', 'CRC'),
    'Ba(g)': ('20.8', 'CRC'),
    'Be(s)': ('16.4', 'CRC'),
    'Be(g)': ('20.8', 'CRC'),
    'B(s)': ('11.1', 'CRC'),
    'B(g)': ('20.8', 'CRC'),
    'Cd(s)': ('26', 'CRC'),
    'Cd(g)': ('20.8', 'CRC'),
    'Cr(s)': ('23.4', 'CRC'),
    'Cr(g)': ('20.8', 'CRC'),
    'Co(s)': ('24.8', 'CRC'),
    'Cu(s)': ('24.4', 'CRC'),
    'Cu(g)': ('20.8', 'CRC'),
    'Zn(s)': ('25.4', 'CRC'),
    'Zn(g)': ('20.8', 'CRC'),
    'Bi(s)': ('25.5', 'CRC'),
    'Bi(g)': ('20.8', 'CRC'),
    'Ca(s)': ('25.9', 'CRC'),
    'Ca(g)': ('20.8', 'CRC'),
    'I2(s)': ('54.4', 'CRC'),
    'I2(g)': ('36.9', 'CRC'),
    'SO2(g)': ('39.9', 'CRC'),
    'SO3(g)': ('50.7', 'CRC'),
    'AlCl3(s)': ('91.1', 'CRC'),
    'KCl(s)': ('51.3', 'CRC'),
    'CH2Cl2(l)': ('101.2', 'CRC'),
    'CH2Cl2(g)': ('51', 'CRC'),
    'C2H5Cl(l)': ('104.3', 'CRC'),
    'C2H5Cl(g)': ('62.8', 'CRC'),
    'CS2(l)': ('76.4', 'CRC'),
    'CS2(g)': ('45.4', 'CRC'),
    'TiCl4(l)': ('145.2', 'CRC'),
    'TiCl4(g)': ('95.4', 'CRC'),
    'LiH(s)': ('27.9', 'CRC'),
    'SnCl4(l)': ('165.3', 'CRC'),
    'SnCl4(g)': ('98.3', 'CRC'),
    'HCl(g)': ('29.1', 'CRC'),
    'NaCl(s)': ('50.5', 'CRC'),
    'ZnCl2(s)': ('71.3', 'CRC'),
    'H3PO4(s)': ('106.1', 'CRC'),
    'NH3(g)': ('35.1', 'CRC'),
    'H2SO4(l)': ('138.9', 'CRC'),
    'HNO3(l)': ('109.9', 'CRC'),
    'HNO3(g)': ('54.1', 'CRC'),
    'S(g)': ('23.7', 'CRC'),
    'FeCl3(s)': ('96.7', 'CRC'),
    'SOCl2(l)': ('121', 'CRC'),
    'SOCl2(g)': ('66.5', 'CRC'),
    'PCl3(g)': ('71.8', 'CRC'),
    'H2O2(l)': ('89.1', 'CRC'),
    'H2O2(g)': ('43.1', 'CRC'),
    'P4(s)': ('95.2', 'CRC'),
    'S8(s)': ('180.8', 'CRC'),
    'P(g)': ('20.8', 'CRC'),
    'Br2(l)': ('75.7', 'CRC'),
    'Br2(g)': ('36', 'CRC'),
    'N2(g)': ('29.1', 'CRC'),
    'BaSO4(s)': ('101.8', 'CRC'),
    'H2O(l)': ('75.3', 'CRC'),
    'H2O(g)': ('33.6', 'CRC'),
    'ZnSO4(s)': ('99.2', 'CRC'),
    'FeCl2(s)': ('76.7', 'CRC'),
    'CaSO4(s)': ('99.7', 'CRC'),
    'C(s)': ('8.5', 'CRC'),
    'C(g)': ('20.8', 'CRC'),
    'F2(g)': ('31.3', 'CRC'),
    'O2(g)': ('29.4', 'CRC'),
    'Cl2(g)': ('33.9', 'CRC'),
    'H2S(g)': ('34.2', 'CRC'),
    'H2Se(g)': ('34.7', 'CRC'),
    'SF4(g)': ('77.6', 'CRC'),
    'SiF4(g)': ('73.6', 'CRC'),
    'AgCl(s)': ('50.8', 'CRC'),
    'LiF(s)': ('41.6', 'CRC'),
    'AlF3(s)': ('75.1', 'CRC'),
    'AsH3(g)': ('38.1', 'CRC'),
    'AsCl3(g)': ('75.7', 'CRC'),
    'BiCl3(s)': ('105', 'CRC'),
    'BrF3(g)': ('66.6', 'CRC'),
    'ICl(g)': ('35.6', 'CRC'),
    'IBr(g)': ('36.4', 'CRC'),
    'ClF(g)': ('32.1', 'CRC'),
    'ClF3(g)': ('63.9', 'CRC'),
    'SO2Cl2(l)': ('134', 'CRC'),
    'SO2Cl2(g)': ('77', 'CRC'),
    'PH3(g)': ('37.1', 'CRC'),
    'SiH4(g)': ('42.8', 'CRC'),
    'ZnS(s)': ('46', 'CRC'),
    'BF3(g)': ('50.446', 'JANAF'),
    'HF(g)': ('29.138', 'JANAF'),
    'F2O(g)': ('43.3', 'CRC'),
    'H+(aq)': ('0', 'CRC-AQ'),
    'OH-(aq)': ('-148.5', 'CRC-AQ'),
    'Cl-(aq)': ('-136.4', 'CRC-AQ'),
    'F-(aq)': ('-106.7', 'CRC-AQ'),
    'Br-(aq)': ('-141.8', 'CRC-AQ'),
    'Na+(aq)': ('46.4', 'CRC-AQ'),
    'K+(aq)': ('21.8', 'CRC-AQ'),
    'Li+(aq)': ('68.6', 'CRC-AQ'),
    'Cs+(aq)': ('-10.5', 'CRC-AQ'),
    'Ag+(aq)': ('21.8', 'CRC-AQ'),
    'NH4+(aq)': ('79.9', 'CRC-AQ'),
    'NO3-(aq)': ('-86.6', 'CRC-AQ'),
    'SO4-2(aq)': ('-293', 'CRC-AQ'),
    'HSO4-(aq)': ('-84', 'CRC-AQ'),
    'MnO4-(aq)': ('-82', 'CRC-AQ'),
    'Mn+2(aq)': ('50', 'CRC-AQ'),
    'Zn+2(aq)': ('46', 'CRC-AQ'),
    'HNO3(aq)': ('-86.6', 'CRC-AQ'),
    'Cl2O(g)': ('47.81', 'JANAF'),
    'S2Cl2(l)': ('124.29', 'JANAF'),
    'S2Cl2(g)': ('72.768', 'JANAF'),
    'SCl2(l)': ('91.002', 'JANAF'),
    'SCl2(g)': ('50.895', 'JANAF'),
}

# Records the OpenStax table does not hold: CRC Handbook "Standard Thermodynamic Properties of
# Chemical Substances" (values in J/mol there, kJ/mol here), key: (dHf, dGf, S, Cp, English name,
# Norwegian name); an empty text where the CRC table gives no value.
EXTRA_RECORDS = {
    'CaCl2(s)': ('-795.4', '-748.8', '108.4', '72.9', 'calcium chloride', 'kalsiumklorid'),
    'MgO(s)': ('-601.6', '-569.3', '27', '37.2', 'magnesium oxide', 'magnesiumoksid'),
    'NaOH(s)': ('-425.8', '-379.7', '64.4', '59.5', 'sodium hydroxide', 'natriumhydroksid'),
    'FeS2(s)': ('-178.2', '-166.9', '52.9', '62.2', 'iron disulfide (pyrite)', 'jerndisulfid (pyritt)'),
    'NaHCO3(s)': ('-950.8', '-851', '101.7', '87.6', 'sodium hydrogen carbonate', 'natriumhydrogenkarbonat'),
    'KClO3(s)': ('-397.7', '-296.3', '143.1', '100.3', 'potassium chlorate', 'kaliumklorat'),
    'CaCO3(s)': ('-1207.6', '-1129.1', '91.7', '83.5', 'calcium carbonate (calcite)', 'kalsiumkarbonat (kalsitt)'),
    'Na2CO3(s)': ('-1130.7', '-1044.4', '135', '112.3', 'sodium carbonate', 'natriumkarbonat'),
    'C16H34(l)': ('-456.1', '', '', '501.6', 'hexadecane', 'heksadekan'),
    'K2CO3(s)': ('-1151', '-1063.5', '155.5', '114.4', 'potassium carbonate', 'kaliumkarbonat'),
    'C12H22O11(s)': ('-2226.1', '', '', '', 'sucrose', 'sukrose'),
    'Mg(s)': ('0', '0', '32.7', '24.9', 'magnesium', 'magnesium'),
    'Ni(s)': ('0', '0', '29.9', '26.1', 'nickel', 'nikkel'),
    'Cs(s)': ('0', '0', '85.2', '32.2', 'caesium', 'cesium'),
    'NaNO3(s)': ('-467.9', '-367', '116.5', '92.9', 'sodium nitrate', 'natriumnitrat'),
    'NaNO2(s)': ('-358.7', '-284.6', '103.8', '', 'sodium nitrite', 'natriumnitritt'),
    'KI(s)': ('-327.9', '-324.9', '106.3', '52.9', 'potassium iodide', 'kaliumjodid'),
    'KMnO4(s)': ('-837.2', '-737.6', '171.7', '117.6', 'potassium permanganate', 'kaliumpermanganat'),
    'KNO3(s)': ('-494.6', '-394.9', '133.1', '96.4', 'potassium nitrate', 'kaliumnitrat'),
    'Na2SO4(s)': ('-1387.1', '-1270.2', '149.6', '128.2', 'sodium sulfate', 'natriumsulfat'),
    'Ca3(PO4)2(s)': ('-4120.8', '-3884.7', '236', '227.8', 'calcium phosphate', 'kalsiumfosfat'),
    'AgNO3(s)': ('-124.4', '-33.4', '140.9', '93.1', 'silver nitrate', 'sølvnitrat'),
    'MnCl2(s)': ('-481.3', '-440.5', '118.2', '72.9', 'manganese(II) chloride', 'mangan(II)klorid'),
    'NaClO3(s)': ('-365.8', '-262.3', '123.4', '', 'sodium chlorate', 'natriumklorat'),
    'MgCl2(s)': ('-641.3', '-591.8', '89.6', '71.4', 'magnesium chloride', 'magnesiumklorid'),
    'Zn(NO3)2(s)': ('-483.7', '', '', '', 'zinc nitrate', 'sinknitrat'),
    'PbI2(s)': ('-175.5', '-173.6', '174.9', '77.4', 'lead(II) iodide', 'bly(II)jodid'),
    'CrCl3(s)': ('-556.5', '-486.1', '123', '91.8', 'chromium(III) chloride', 'krom(III)klorid'),
    'C4H10(g)': ('-125.7', '', '', '', 'butane', 'butan'),
    'C8H18(l)': ('-250.1', '', '', '254.6', 'octane', 'oktan'),
    'C6H12O6(s)': ('-1273.3', '', '', '', 'glucose (alpha-D)', 'glukose (alfa-D)'),
}

# Records from the NBS Tables of Chemical Thermodynamic Properties (Wagman et al., J. Phys. Chem.
# Ref. Data 11, Suppl. 2, 1982; NIST data release doi:10.18434/M32124), which neither the
# OpenStax nor the CRC table at hand holds: same layout as EXTRA_RECORDS. NH3(aq) is the
# undissociated solute (state "ao"); the tables give no Cp for it.
NBS_RECORDS = {
    'NH3(aq)': ('-80.29', '-26.50', '111.3', '', 'ammonia (in solution)', 'ammoniakk (i l\u00f8sning)'),
}

# Rows of the OpenStax table whose Gibbs energy does not belong with its enthalpy and entropy
# (the three taken from different tables, off by 1 to 7 kJ/mol), replaced by the consistent
# figures of one table: (dHf, dGf, S, source). NBS: The NBS Tables of Chemical Thermodynamic
# Properties (Wagman et al., J. Phys. Chem. Ref. Data 11, Suppl. 2, 1982); JANAF: NIST-JANAF
# Thermochemical Tables (Chase, J. Phys. Chem. Ref. Data Monograph 9, 1998), "Iron Oxide (FeO)",
# crystal. Both phases of a substance come from the same table, so that the heat of
# vaporisation stays right.
CONSISTENT_TRIPLES = {
    'NO(g)': ('90.25', '86.55', '210.761', 'NBS'),
    'CCl4(l)': ('-135.44', '-65.21', '216.40', 'NBS'),
    'CCl4(g)': ('-102.9', '-60.59', '309.85', 'NBS'),
    'CH2Cl2(l)': ('-121.46', '-67.26', '177.8', 'NBS'),
    'CH2Cl2(g)': ('-92.47', '-65.87', '270.23', 'NBS'),
    'FeO(s)': ('-272.044', '-251.429', '60.752', 'JANAF'),
}

# dGf = dHf - T dSf holds within this many kJ/mol for figures from one table (the NBS tables'
# own rounding and their few compromises stay below 3).
GIBBS_TOLERANCE = decimal.Decimal("3.0")
TEMPERATURE = decimal.Decimal("298.15")

# Records off by more than the tolerance for which no single table at hand gives a consistent
# set; they stay as the source prints them.
KNOWN_OFF = {
    'AlF3(s)': 'enthalpy -1510.4 and entropy 66.5 of the JANAF tables, Gibbs energy -1425 of '
               'the NBS tables (6 kJ/mol)',
    'S2O3-2(aq)': 'enthalpy -648.5 of a newer evaluation, Gibbs energy -522.5 and entropy 67 of '
                  'the NBS tables (4 kJ/mol)',
}

# Strong electrolytes in solution: the sum of their ions' values (CRC Handbook, "Thermodynamic
# Properties of Aqueous Ions": dHf, dGf, S, Cp), the convention of the NBS tables.
AQUEOUS_IONS = {
    "H+": ("0", "0", "0", "0"),
    "Na+": ("-240.1", "-261.9", "59", "46.4"),
    "Cl-": ("-167.2", "-131.2", "56.5", "-136.4"),
}
AQUEOUS_SUMS = {
    "HCl(aq)": (("H+", "Cl-"), "hydrochloric acid", "saltsyre"),
    "NaCl(aq)": (("Na+", "Cl-"), "sodium chloride (in solution)", "natriumklorid (i l\u00f8sning)"),
}


def ion_sum(ions):
    values = []
    for column in range(4):
        total = sum(decimal.Decimal(AQUEOUS_IONS[i][column]) for i in ions)
        values.append(format(total, "f"))
    return values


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


def element_counts(key):
    """Element counts and charge of a record key: "CaSO4*2H2O(s)" -> ({Ca: 1, S: 1, O: 6,
    H: 4}, 0), "S2O3-2(aq)" -> ({S: 2, O: 3}, -2)."""
    formula = re.sub(r"\((s|l|g|aq)\)$", "", key)
    charge = 0
    m = re.search(r"([+-])(\d*)$", formula)
    if m:
        charge = int(m.group(2) or 1) * (1 if m.group(1) == "+" else -1)
        formula = formula[:m.start()]
    counts = {}

    def group(text, pos, factor):
        while pos < len(text):
            if text[pos] == "(":
                end, depth = pos, 0
                while True:
                    depth += {"(": 1, ")": -1}.get(text[end], 0)
                    if depth == 0:
                        break
                    end += 1
                n = re.match(r"\d*", text[end + 1:]).group(0)
                group(text[pos + 1:end], 0, factor * int(n or 1))
                pos = end + 1 + len(n)
            else:
                m = re.match(r"([A-Z][a-z]?)(\d*)", text[pos:])
                if not m:
                    raise SystemExit("cannot read the formula of " + key)
                counts[m.group(1)] = counts.get(m.group(1), 0) + factor * int(m.group(2) or 1)
                pos += len(m.group(0))

    for part in formula.split("*"):
        n = re.match(r"\d*", part).group(0)
        group(part[len(n):], 0, int(n or 1))
    return counts, charge


def check_gibbs(records):
    """Lists the records whose dGf differs from dHf - T dSf by more than GIBBS_TOLERANCE and
    stops when one of them is not a known case."""
    entropy = {}
    for key, dh, dg, s in records:
        counts, charge = element_counts(key)
        if dh == "0" and dg == "0" and s and charge == 0 and len(counts) == 1:
            (element, n), = counts.items()
            per_atom = decimal.Decimal(s) / n
            if entropy.setdefault(element, per_atom) != per_atom:
                raise SystemExit("two standard states of " + element)
    checked, unknown = 0, []
    for key, dh, dg, s in records:
        counts, charge = element_counts(key)
        if not (dh and dg and s) or any(e not in entropy for e in counts):
            continue
        checked += 1
        ds = decimal.Decimal(s) - sum(entropy[e] * n for e, n in counts.items())
        ds += charge * entropy["H"]  # q/2 H2 per charge q, the H+(aq) convention
        off = decimal.Decimal(dg) - (decimal.Decimal(dh) - TEMPERATURE * ds / 1000)
        if abs(off) > GIBBS_TOLERANCE:
            known = KNOWN_OFF.get(key)
            print("dGf of %s off by %.1f kJ/mol%s" % (key, off, ": " + known if known else ""))
            if not known:
                unknown.append(key)
    stale = [k for k in KNOWN_OFF if k not in {r[0] for r in records}]
    if unknown or stale:
        raise SystemExit("dGf = dHf - T dSf fails for %s" % (unknown or stale))
    print("dGf = dHf - T dSf checked for %d records" % checked)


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
    records = []  # (key, English name, Norwegian name, dHf, dGf, S, Cp)
    for key in order:
        r = chosen[key]
        en, no = names(r["formula"])
        cp = HEAT_CAPACITY.get(key, ("", ""))[0]
        dh, dg, s = value(r["dHf_kJ_mol"]), value(r["dGf_kJ_mol"]), value(r["S_J_K_mol"])
        if key in CONSISTENT_TRIPLES:
            dh, dg, s = CONSISTENT_TRIPLES[key][:3]
        records.append((key, en, no, dh, dg, s, cp))
    missing = set(CONSISTENT_TRIPLES) - set(order)
    if missing:
        raise SystemExit("replaced rows not in the table: %s" % sorted(missing))
    for key, (dh, dg, s, cp, en, no) in EXTRA_RECORDS.items():
        if key in chosen:
            raise SystemExit("extra record %s is in the table already" % key)
        records.append((key, en, no, dh, dg, s, cp))
    for key, (dh, dg, s, cp, en, no) in NBS_RECORDS.items():
        if key in chosen or key in EXTRA_RECORDS:
            raise SystemExit("NBS record %s is in the file already" % key)
        records.append((key, en, no, dh, dg, s, cp))
    for key, (ions, en, no) in AQUEOUS_SUMS.items():
        records.append((key, en, no) + tuple(ion_sum(ions)))
    unknown = set(HEAT_CAPACITY) - {r[0] for r in records}
    if unknown:
        raise SystemExit("heat capacities without a record: %s" % sorted(unknown))
    check_gibbs([r[:1] + r[3:6] for r in records])
    lines = []
    for key, en, no, dh, dg, s, cp in records:
        lines += ["\\", "", key, en, no, "1", dh, dg, s, cp]
    lines.append("\\")
    data = "".join(l + "\r\n" for l in lines).encode("cp1252")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)
    print("%d records written to %s" % (len(records), out))


if __name__ == "__main__":
    main()
