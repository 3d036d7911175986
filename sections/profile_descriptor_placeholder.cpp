// The section-descriptor link is not built yet; this stand-in gives no descriptor.
#include "sections/profile_library.h"

// not built yet
SectionDescriptor* Descriptor_Profile_Values(ProfileRecord*, int) { return nullptr; }
