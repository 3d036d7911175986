// One national annex: a named set of Eurocode parameters, one record per Eurocode part.
#pragma once

#include "nad/parameters/ec0_parameters.h"
#include "nad/parameters/ec1_wind_snow_tables.h"
#include "nad/parameters/ec2_parameters.h"
#include "nad/parameters/ec3_parameters.h"
#include "nad/parameters/ec5_parameters.h"
#include "nad/parameters/ec6_parameters.h"
#include "nad/parameters/ec9_parameters.h"

// Longest name of a set as stored in its file.
inline constexpr int kNADSetNameMax = 27;

// Flag numbers: rows of the country flags in the flag strip.
inline constexpr int kStandardSetFlag = 19;
inline constexpr int kGermanySetFlag = 18;
inline constexpr int kLocalValuesFlag = 17;

struct NADSet {
  int flag_number;  // below 0: the set was never filled
  int user_set;     // 1 when loaded from a numbered user set file
  int variant;      // 1: rules of the German national annex ("NA-DE"), 0 the recommended values
  char name[kNADSetNameMax + 1];
  EC0Parameters ec0;
  EC1WindSnowTables ec1;  // owns its tables
  EC2Parameters ec2;
  EC3Parameters ec3;
  EC5Parameters ec5;
  EC6Parameters ec6;
  EC9Parameters ec9;
};
