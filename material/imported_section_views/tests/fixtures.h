// The data blocks of the tests: a thin-walled T and a thick-walled box with a rounded corner, as
// the sibling program writes them back (kind line, name, blocks, values, picture).
#pragma once

#include <string>

namespace imported_views_test {

// A T of three plates 1 cm thick: nodes 1 (0; 0), 2 (10; 0), 3 (20; 0), 4 (10; 15); a row of
// flag 1 (a plate that is not part of the section) stands between the flange's rows.
inline const std::string kThinWalled =
    "\nOBJECT\n1 0 1\n\xAET-Querschnitt            \xAF\n"
    "\nNODES 4\n1 0 0\n2 10 0\n3 20 0\n4 10 15\n"
    "\nLINES 3\n1 1 2 1\n2 2 3 1\n3 2 4 1.5\n"
    "\nNEWLINES\n"
    "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
    "9 3 4 0 0 2 2 0 1 0 0 0 0 1 0 0 0\n"
    "2 2 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
    "3 2 4 0 0 1.5 1.5 0 0 0 0 0 0 1 0 0 0\n"
    " -1\n"
    "\nVALUES\n.A__ 42.5\n.EY_ 10\n.EZ_ 2\n.ALF 0.5\n.W1- -123.4\n"
    "\nPICTURE 3\n-0.5 0 0 0 0.05\n0 0 0.5 0 0.05\n0 0 0 0.5 0.05\n"
    "\nFEMVALUES\n1 2 3\n";

// A box 10 × 10 cm with a hole 6 × 6 cm; the outline's last corner rounded by a quarter arc.
inline const std::string kThickWalled =
    "\nOBJECT\n2 0 1\n\xAEKasten                   \xAF\n"
    "\nPOLYS 1\n4\n1 0 0 0\n2 10 0 0\n3 10 10 0.5\n4 0 10 0\n4\n1 2 2 0\n2 2 8 0\n3 8 8 0\n4 8 2 0\n"
    "\nNEWPOLYS\n1 4\n1 0 0 0\n2 10 0 0\n3 10 10 0\n4 0 10 0\n0 4\n1 2 2 0\n2 2 8 0\n3 8 8 0\n"
    "4 8 2 0\n-1 0\n"
    "\nVALUES\n.A__ 64\n.EY_ 5\n.EZ_ 5\n.ALF 0.5\n.W1+ 150\n"
    "\nPICTURE 1\n4\n-0.5 -0.5\n0.5 -0.5\n0.5 0.5\n-0.5 0.5\n4\n-0.3 -0.3\n-0.3 0.3\n0.3 0.3\n"
    "0.3 -0.3\n";

}  // namespace imported_views_test
