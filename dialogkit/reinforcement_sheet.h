// The reinforcement-area sheet "Bew.fläche Stabstahl": the user enters how many bars of each
// diameter from 6 to 28 mm a reinforcement has; after every input the sheet shows the area of
// each line and the total in cm². The counts (their integer parts count) and the sheet's place
// on the screen are kept from call to call.
#pragma once

// The total area in m² after "übernehmen"; -1 after "abbrechen" or when no input can come any
// more.
double Build_Reinforcement_Area_Sheet();
