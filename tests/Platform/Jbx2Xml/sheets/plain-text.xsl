<?xml version="1.0"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:lx="http://www.landxml.org/schema/LandXML-1.2">
<xsl:output method="text"/>
<xsl:template match="/"><xsl:value-of select="count(//lx:CgPoint)"/> points&#10;</xsl:template>
</xsl:stylesheet>
