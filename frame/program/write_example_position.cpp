// Writes an example position with the input defaults of a new position of one application:
//   write_example_position APPLICATION IDENTIFIER FILE-ID TITLE
// gives the position file IDENTIFIER_NN.INP and the title file beside it (first four characters
// of the identifier's name, then _NN.TXT). Used by the build to fill the examples folder.
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "frame/new_position.h"
#include "frame/position/position_record.h"
#include "frame/position_file.h"
#include "frame/startup_state.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s APPLICATION IDENTIFIER FILE-ID TITLE\n", argv[0]);
    return 2;
  }
  // The application number is read once, at its first use: set it before anything runs.
  setenv("DETAILS_APPLICATION", argv[1], 1);
  Refresh_Mode_Flag = 1;  // no message boxes
  const std::string identifier = argv[2];
  const int file_id = std::atoi(argv[3]);
  Set_File_Prefix(identifier.c_str());
  Set_Position_File_Names(identifier, file_id, 1);
  New_Details_Position(&Current_Position);
  if (Save_Position_File() != 0) {
    std::fprintf(stderr, "%s: the position file of %s could not be written\n", argv[0],
                 identifier.c_str());
    return 1;
  }
  const std::size_t slash = identifier.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "" : identifier.substr(0, slash + 1);
  const std::string name = identifier.substr(slash == std::string::npos ? 0 : slash + 1);
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "_%02d.TXT", file_id);
  const std::string title_path = directory + name.substr(0, 4) + suffix;
  std::FILE* title = std::fopen(title_path.c_str(), "w");
  if (title == nullptr || std::fprintf(title, "%d:%s\n", file_id, argv[4]) < 0 ||
      std::fclose(title) != 0) {
    std::fprintf(stderr, "%s: %s could not be written\n", argv[0], title_path.c_str());
    return 1;
  }
  Release_Details_Position(&Current_Position);
  return 0;
}
