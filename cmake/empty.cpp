// The bundle is the whole-archive link of the plug-in library; this file only gives it a source.
