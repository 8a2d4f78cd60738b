// Writes the three Eurocode reports (EN 1993 member, EN 1993 fin-plate
// connection, EN 1994 composite beam) and prints their paths; with an
// argument ("member", "connection" or "composite") only that one, since the
// member and connection reports share the file test.md. The sections come
// from the section database (ZEM_SECTION_DB_URL / ZEM_SECTION_DB_CA).
#include "zem_api.h"

#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    const auto wanted = [argc, argv](const char* which) { return argc < 2 || std::strcmp(argv[1], which) == 0; };
    try {
        if (wanted("member")) {
            // HD 260x54.1 in S235 under N = -300 kN (compression), My = 60 kN·m, Vz = 40 kN, all lengths 4 m.
            char* member = Report_EC3_BeamColumn(
                R"({"code": "EN10025", "name": "S235"})",
                R"({"shape": "H", "name": "HD 260x54.1"})",
                R"({"Fz": {"value": -300, "unit": "kN"}, "Mx": {"value": 60, "unit": "kN.m"},
                    "My": {"value": 0, "unit": "kN.m"}, "Vx": {"value": 0, "unit": "kN"},
                    "Vy": {"value": 40, "unit": "kN"}})",
                R"({"l_x": {"value": 4, "unit": "m"}, "l_y": {"value": 4, "unit": "m"},
                    "l_t": {"value": 4, "unit": "m"}, "l_b": {"value": 4, "unit": "m"}})",
                R"({"kx": 1.0, "ky": 1.0})",
                R"({"c1": 1.0, "c_mx": 1.0, "c_my": 1.0, "c_mlt": 1.0})");
            std::cout << "EC3 member:     " << member << '\n';
            delete[] member;
        }
        if (wanted("connection")) {

            // IPE 300 (second member, supported) on the web of HE 500 A (first member, supporting:
            // 390 mm of flat web between its root fillets holds the 230 mm plate and the 300 mm beam),
            // fin plate 10 mm S275 with 3 x M20 8.8, fillet welds of 6 mm leg (a 4.24 mm throat, no
            // larger than the 10 mm plate and the 12 mm web they join).
            char* bolts = Report_EC3_BoltConnection(
                R"({"matl": {"code": "EN10025", "name": "S275"}, "sect": {"name": "HE 500 A"}})",
                R"({"matl": {"name": "S275"}, "sect": {"name": "IPE 300"}})",
                R"({"matl": {"name": "S275"}, "thk": {"value": 10, "unit": "mm"}, "bolt_num": 3})",
                R"({"type": "Fin Plate - Beam to Beam"})",
                R"({"matl": {"name": "8.8"}, "name": "M20"})",
                R"({"matl": {"name": "E42"}, "length": {"value": 6, "unit": "mm"}})");
            std::cout << "EC3 connection: " << bolts << '\n';
            delete[] bolts;
        }
        if (wanted("composite")) {

            // IPE 400 S355 under a 130 mm slab, beams at 3 m, span 9 m, one stud every 150 mm.
            char* composite = Report_EC4_CompositedBeam(
                R"({"matl": {"code": "EN10025", "name": "S355"}, "sect": {"name": "IPE 400"}})",
                R"({"bolt": {"name": "SD1 19"}, "num": 1, "space": {"value": 150, "unit": "mm"},
                    "length": {"value": 100, "unit": "mm"}})",
                R"({"thickness": {"value": 130, "unit": "mm"}})",
                R"({"spacing": {"value": 3, "unit": "m"}, "span": {"value": 9, "unit": "m"}})",
                R"({"construction": {"value": 2.25, "unit": "kN/m"}, "live": {"value": 9, "unit": "kN/m"},
                    "finish": {"value": 3, "unit": "kN/m"}})");
            std::cout << "EC4 composite:  " << composite << '\n';
            delete[] composite;
        }
    } catch (const std::exception& e) {
        std::cerr << "Eurocode report: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
